#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "game/Namespace.h"

namespace zentavio::blindedPicture {

/// A cover, whose question mark shows only while it is asked.
class QMark : public Container {
public:
    explicit QMark(Size size, Color bgColor = 0x805E4B);

    void start();

private:
    Node* mark;
};

/// One piece of the picture.
class Block : public Container {
public:
    Block(const Texture& bmd, float screenSize);

    /// The cover grows over it a second later.
    void setQmark();
    bool hasQmark() const { return static_cast<bool>(cover); }
    void playQmark() { cover->start(); }
    void revealImg() { cover->removeFromParent(); }

    Image& img;

private:
    Ref<QMark> cover;
};

} // namespace zentavio::blindedPicture
