/*
 * Holds a game's ground and switches it between a calm look, with its pattern and pale colour, and
 * a fever look with a tinted quad, flames and drifting stars. Both looks work on the same nodes,
 * so entering fever first passes through the way out of it.
 */
#include "game/comps/common/Background.h"

#include "game/Config.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/utils/Particles.h"

namespace zentavio {

Backdrop::Backdrop()
    : bgQuad(add<Quad>(Config::STAGE, DEFALT_BG_COLOR)),
      pattern(add<TiledImage>(sharedTexture("bgPattern"), Config::STAGE)) {}

Background::Background()
    : feverColor(Config::sltGame == "movingShadows" ? 0xE32B00 : 0x080808), // black shadows need a red ground
      flames(add<MovieClip>(sharedFrames("fever_"), 10)) {
    touchable = false;
    flames.setScale(2);
    // Reads the height after the scale is set, so the doubled flames rest on the bottom edge.
    flames.y = Config::appHeight - flames.height();
    flames.visible = false;
}

void Background::showFever() {
    // Without this, a second call during fever would leave the earlier stars on the stage, since
    // the reference is overwritten below.
    hideFever();
    Main::narrationManager.playSound("fever");
    pattern.visible = false;
    bgQuad.tint = feverColor;
    flames.visible = true;
    flames.play();

    ParticleSettings settings = sharedParticles("feverBg");
    settings.maxParticles = 50;
    settings.startSize = {8, 100};
    settings.positionVariance = {Config::appWidth, Config::appHeight};
    stars = addAt<ParticleSystem>({Config::appWidth / 2, Config::appHeight}, settings,
                                  sharedTexture("starParticle"), 60s);
}

void Background::hideFever() {
    if (stars)
        stars->removeFromParent();
    bgQuad.tint = DEFALT_BG_COLOR;
    pattern.visible = true;
    flames.visible = false;
    flames.stop();
}

void Background::addBgImage(const Texture& picture, float scale) {
    add<Image>(picture).setScale(scale);
    flames.bringToFront();
}

} // namespace zentavio
