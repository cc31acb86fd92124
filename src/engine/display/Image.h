#pragma once

#include "engine/display/Node.h"
#include "engine/display/Texture.h"

namespace engine {

/// A picture, stretched over `size`.
class Image : public Node {
public:
    explicit Image(const Texture& texture = {}) { setTexture(texture); }

    const Texture& texture() const { return picture; }
    /// Also takes the texture's size.
    void setTexture(const Texture& texture);
    Rect localBounds() const override { return Rect::of(size); }

    Size size;

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    Texture picture;
};

/// A picture repeated over `size`.
class TiledImage : public Image {
public:
    TiledImage(const Texture& texture, Size area) : Image(texture) { size = area; }

protected:
    void paint(DrawList& list, const DrawState& state) const override;
};

/// A picture whose corners keep their size while its edges and centre stretch to fill `size`.
class Scale9Image : public Image {
public:
    Scale9Image(const Texture& texture, const Rect& centre) : Image(texture), centre(centre) {}
    Scale9Image(const Texture& texture, const Rect& centre, Size area) : Scale9Image(texture, centre) {
        size = area;
    }

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    Rect centre;
};

/// A picture of three slices along one axis, of which the middle one stretches.
class Scale3Image : public Scale9Image {
public:
    enum Axis { HORIZONTAL, VERTICAL };
    Scale3Image(const Texture& texture, float first, float middle, Axis axis = HORIZONTAL);
};

} // namespace engine
