#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/Namespace.h"

namespace zentavio {

/// A button whose skin, stretched to the button's size, darkens while pressed and pales while disabled.
class SkinnedButton : public Button {
public:
    SkinnedButton(std::unique_ptr<Image> image, Size size) : Button(size), skin(adopt(std::move(image))) {}

protected:
    void refresh() override;

    Image& skin;
};

/// A skinned button that is one picture, at the picture's size.
class PictureButton : public SkinnedButton {
public:
    explicit PictureButton(const Texture& picture)
        : SkinnedButton(std::make_unique<Image>(picture), picture.size()) {}

    void setPicture(const Texture& picture);
};

} // namespace zentavio
