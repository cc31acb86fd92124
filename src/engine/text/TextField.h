#pragma once

#include "engine/display/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;
    float size = 24;
    Color color = BLACK; // WHITE leaves a bitmap font in its own colours
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    std::optional<Color> outline; // for outline fonts on a busy ground
};

/// Text in a box. It wraps, and shrinks rather than overflow. It takes no touches unless told to.
class TextField : public Node {
public:
    TextField(Size box, std::string text, TextStyle style);

    const std::string& text() const { return content; }
    void setText(std::string text);
    const TextStyle& style() const { return look; }
    void setStyle(TextStyle style);

    /// How the text comes out.
    const TextLayout& layout() const;
    Rect localBounds() const override { return Rect::of(box); }

protected:
    void paint(DrawList& list, const DrawState& state) const override;

private:
    void paintLines(DrawList& list, DrawState state, Color color, float outline) const;

    Size box;
    std::string content;
    TextStyle look;
    mutable Font* font = nullptr; // null while the layout is out of date
    mutable TextLayout laidOut;
};

} // namespace engine
