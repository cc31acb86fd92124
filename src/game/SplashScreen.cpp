/*
 * Queues two pictures and builds the screen only when both have loaded without a failure. The
 * screen is two stacked layers: the splash picture with its percentage box below, and a white
 * sheet with the logo above. A one-second timer takes the sheet away and only then makes the lower
 * layer visible.
 */
#include "game/SplashScreen.h"

#include "engine/core/Clocks.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/text/TextField.h"
#include "game/Config.h"
#include "game/Zentavio.h"

namespace zentavio {
namespace {

class Preloader : public Container {
public:
    Preloader() {
        // The text field is a member initialiser, so it is already a child when this body runs.
        // Index 0 puts the box behind it.
        addChildAt(addAt<RoundedRect>(BOX.center(), BOX, BOX.height / 2, 0xFFFBD3), 0);
        Zentavio::globalSignal.on(GameEvent::LOADING, *this, [this](const MessageData& progress) {
            // The cast cuts the fraction off: 0.999 gives 99%, so 100% appears only at full
            // progress.
            tf.setText(std::to_string(static_cast<int>(std::get<double>(progress) * 100)) + "%");
        });
    }

private:
    static constexpr Size BOX{170, 64};
    TextField& tf =
        add<TextField>(BOX, "0%", TextStyle{.font = "Doris", .size = 40, .color = Config::COLOR_BROWN});
};

} // namespace

SplashScreen::SplashScreen(const std::string& picturePath) {
    pictures.enqueue(picturePath);
    pictures.enqueue("/assets/makerLogo.png");
    pictures.loadQueue(*this, [this](double progress) {
        if (progress == 1 && !pictures.hasFailed())
            show(pictures.getTexture("splash_" + Zentavio::userData.language));
    });
}

void SplashScreen::show(const Texture& picture) {
    auto& covered = add<Container>();
    covered.add<Image>(picture).size = Config::STAGE;
    covered.addCentered<Preloader>({Config::appWidth / 2, 672});
    covered.visible = false; // drawing it in vain would delay the first frame

    auto& cover = add<Container>();
    cover.add<Quad>(Config::STAGE, WHITE);
    cover.addCentered<Image>(Config::STAGE.center(), pictures.getTexture("makerLogo"));
    startTimer(cover, 1s, 1, [&cover, &covered] {
        cover.removeFromParent();
        covered.visible = true;
    });
}

} // namespace zentavio
