/*
 * Holds both looks of a piece, plain and item, as children and shows the one that its kind calls
 * for. Touches and swipes go out through the signal passed in, with the piece itself as an
 * argument. Since pieces are pooled, `refresh` on entering the stage and the clean-up on leaving
 * it together wipe the traces of the last use.
 */
#include "game/comps/foodPang/Gem.h"

#include "engine/Services.h"
#include "engine/display/Shapes.h"
#include "game/Pictures.h"

namespace zentavio::foodPang {
namespace {

constexpr Size CELL{GEM_WH, GEM_WH};

// `frames` names both the pictures and the animation that `refresh` plays.
struct ItemLook {
    const char* frames;
    int fps;
    Point place{};
    float scale = 1;
};
/// By kind, from `ITEM_BOMB` on.
constexpr std::array ITEM_LOOKS{ItemLook{"bomb_", 12, {6, 4}, 0.8F}, ItemLook{"fireBall_", 6},
                                ItemLook{"waveH_", 12}, ItemLook{"waveV_", 12}, ItemLook{"hammer_", 4}};

} // namespace

Gem::Gem(GemSignal& gemSignal)
    : gemSignal(gemSignal),
      desserts(gameFrames("block")),
      dessert(add<Image>()),
      hint(addCentered<MovieClip>(CELL.center(), gameFrames("hint_"), 12)),
      shade(add<Quad>(CELL, BLACK, 0.5F)),
      itemBg(add<Image>(gameTexture("itemBg"))),
      item(add<NamedClip>()) {
    hint.setScale(1.2F);
    hint.visible = shade.visible = false;
    for (const ItemLook& look : ITEM_LOOKS)
        item.addAnimation(look.frames, gameFrames(look.frames), look.fps, true);
    touched.connect(*this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            this->gemSignal.send({}, *this);
    });
    swipes.swiped.connect(*this, [this](Point offset) { onSwipe(offset); });
}

int Gem::makeRandom(int kinds) {
    return rng().integer(0, kinds - 1);
}

void Gem::refresh() {
    // Undoes the fade of a board refresh and the untouchable state of a flying copy.
    alpha = 1;
    touchable = true;
    hasBonusItem = itemBg.visible = item.visible = isItem(gemType);
    dessert.visible = !hasBonusItem;
    if (hasBonusItem) {
        // `ITEM_WAVE_H`, for one, takes entry 12 - 10 = 2.
        const ItemLook& look = ITEM_LOOKS[gemType - ITEM_BOMB];
        item.moveTo(look.place);
        item.setScale(look.scale);
        item.play(look.frames);
    } else if (gemType < std::ssize(desserts)) {
        dessert.setTexture(desserts[gemType]);
    }
}

void Gem::showHideHint(bool isOn) {
    hint.visible = isOn;
    isOn ? hint.play() : hint.stop();
}

void Gem::onRemovedFromStage() {
    hasBonusItem = false;
    item.stop();
    deActivate();
    showHideHint(false);
}

void Gem::onSwipe(Point offset) {
    // Only an exactly level offset counts as sideways. Otherwise the sign of y decides, and a
    // positive one means down.
    if (offset.y == 0 && offset.x != 0)
        gemSignal.send(offset.x > 0 ? SWIPE_RIGHT : SWIPE_LEFT, *this);
    else
        gemSignal.send(offset.y > 0 ? SWIPE_DOWN : SWIPE_UP, *this);
}

} // namespace zentavio::foodPang
