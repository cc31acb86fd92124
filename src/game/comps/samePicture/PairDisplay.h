#pragma once

#include "engine/display/Container.h"
#include "engine/display/Shapes.h"
#include "engine/text/TextField.h"
#include "game/Config.h"
#include "game/comps/common/Frames.h"

namespace zentavio {

/// The banner that announces how much there is to find.
class PairDisplay : public Container {
public:
    static constexpr Size SIZE{524, 129};
    /// Where it stands, centred, before it rises to `RAISED_Y`.
    static constexpr Point START{(Config::appWidth - SIZE.width) / 2, 520};
    static constexpr float RAISED_Y = 210;

    explicit PairDisplay(const std::string& fontFamily) {
        touchable = false;
        addAt<Quad>({20, 20}, Size{484, 87}, Config::COLOR_FRAME_BG);
        add<PinkFrame>(SIZE);
        text = &addAt<TextField>({0, 20}, Size{SIZE.width, 85}, "",
                                 TextStyle{.font = fontFamily, .size = 66, .bold = true});
    }

    void update(const std::string& message) { text->setText(message); }

private:
    TextField* text = nullptr;
};

} // namespace zentavio
