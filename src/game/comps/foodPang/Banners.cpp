/*
 * Slides a title over a ribbon, in from the right and, after a hold, out to the left. Both banners
 * start playRibbon() in their constructors. LastPangSP then reports and removes itself, while
 * RefreshBoard stays until it is removed from outside.
 */
#include "game/comps/foodPang/Banners.h"

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/tween/Tween.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Pictures.h"

namespace zentavio::foodPang {
namespace {

constexpr Seconds SLIDE = 0.25s;

Timeline playRibbon(Container& banner, const std::string& picture, Seconds hold) {
    banner.addCentered<Image>(Config::STAGE.center(), gameTexture("lastPangBg")).setScale(2);
    auto& title = banner.add<Image>(gameTexture(picture));
    title.moveTo({Config::appWidth, (Config::appHeight - title.height()) / 2});
    Timeline slide{banner};
    slide.append(title, SLIDE).to(&Node::x, 110);
    slide.append(title, SLIDE).to(&Node::x, -title.width()).ease(backIn).delay(hold);
    return slide;
}

} // namespace

LastPangSP::LastPangSP() {
    delayedCall(*this, SLIDE, [] { Main::narrationManager.playSound("lastPang"); });
    playRibbon(*this, "lastPang", 1.5s).then([this] {
        complete.send();
        removeFromParent();
    });
}

RefreshBoard::RefreshBoard() {
    // The almost clear quad gives touches something to hit across the whole stage.
    add<Quad>(Config::STAGE, BLACK, 0.01F);
    playRibbon(*this, "noMore", 1s);
}

} // namespace zentavio::foodPang
