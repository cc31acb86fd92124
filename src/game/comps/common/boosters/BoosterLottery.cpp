/*
 * Spins a wheel of twelve segments, picks where it rests and credits the booster under the
 * pointer. After half a second the constructor's timer starts the endless spin; stop() ends it,
 * draws the rest angle and fixes the prize before the wheel has settled. unpaidSegment holds that
 * prize until payPrize credits it, either when the tween ends or when the wheel leaves the stage
 * early. Only the normal end goes on to showPrize and the complete signal.
 */
#include "game/comps/common/boosters/BoosterLottery.h"

#include "engine/Services.h"
#include "engine/core/Clocks.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/tween/Tween.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/Pictures.h"
#include "game/Zentavio.h"
#include "game/math/MathUtils.h"
#include "game/utils/Particles.h"

namespace zentavio {
namespace {

constexpr int SEGMENTS = 12, SEGMENT_DEGREES = 30;

// Twelve segments share three kinds, so segments 0, 3, 6 and 9 have the first kind.
const BoosterLottery::Kind& kindOf(int segment) {
    return BoosterLottery::BOOSTERS[segment % BoosterLottery::BOOSTERS.size()];
}

/// A segment's picture is the wedge from straight up to 30 degrees left of that.
void addSegment(Container& ring, const char* picture, int index) {
    auto& segment = ring.add<Image>(sharedTexture(picture));
    // The pivot is the picture's lower right corner, which puts the wedge's tip at the centre of
    // the ring.
    segment.setPivot({segment.size.width, segment.size.height});
    segment.rotation = toRadians(static_cast<float>(SEGMENT_DEGREES * index));
}

struct BoosterPrize : Container {
    explicit BoosterPrize(const std::string& booster) {
        addCentered<Image>({}, sharedTexture("star041"));
        addCentered<Image>({}, sharedTexture(booster));
    }
};

} // namespace

int BoosterLottery::drawRestAngle(Random& random) {
    int degrees = 0;
    // Starting from 0 forces a first draw. Only remainders from 10 to 29 pass: the pointer stands
    // about 24.6 degrees left of straight up, so these leave it over 4 degrees from either edge of
    // a segment.
    while (degrees % SEGMENT_DEGREES < 10)
        degrees = random.integer(360, 720);
    return degrees;
}

int BoosterLottery::segmentAt(int degrees) {
    const float fromUp = MathUtils::getAngle(0, 0, POINTER_POINT.x, POINTER_POINT.y) + 90;
    // Segment i covers the 30 degrees up to 30 * i, hence the rounding up. For 370 degrees, (-24.6
    // - 370) / 30 is about -13.2, which rounds up to -13.
    const int segment = static_cast<int>(std::ceil((fromUp - static_cast<float>(degrees)) / SEGMENT_DEGREES));
    // The remainder of a negative number is negative in C++: -13 gives -1, and adding 12 makes it
    // segment 11.
    return (segment % SEGMENTS + SEGMENTS) % SEGMENTS;
}

BoosterLottery::BoosterLottery() {
    touchable = false;
    auto& backdrop = add<Container>();
    wheel = &add<Container>();
    for (int i = 0; i < SEGMENTS; ++i) {
        addSegment(backdrop, "lotGray", i);
        addSegment(*wheel, kindOf(i).picture, i);
    }
    darkDisc = &add<Circle>(257, BLACK);
    darkDisc->alpha = 0.7F;
    darkDisc->visible = false;
    auto& pointer = add<Image>(sharedTexture("lotArrow"));
    pointer.setPivot({pointer.size.width / 2, 138});

    delayedCall(spinning, 0.5s, [this] {
        Main::sfxManager.playSound("fortuneWheel1", 1, SoundManager::ENDLESS);
        // The remainder keeps the rotation within half a turn of zero. As the rest angle is at
        // least 370 degrees, the settling tween then runs forward by 190 degrees or more.
        everyFrame(spinning, [this] { wheel->rotation = std::remainder(wheel->rotation + SPEED, 2 * PI); });
    });
}

void BoosterLottery::stop() {
    // Cancels the delayed start as well, so a stop within the first half second does not let the
    // spin begin later.
    spinning.cancel();
    Main::sfxManager.stopSound("fortuneWheel1");
    Main::sfxManager.playSound("fortuneWheel2");
    const int degrees = drawRestAngle(rng());
    unpaidSegment = segmentAt(degrees);
    tween(*wheel, 3s).to(&Node::rotation, toRadians(static_cast<float>(degrees))).ease(expoOut).then([this] {
        payPrize();
        showPrize();
    });
}

void BoosterLottery::onRemovedFromStage() {
    // The back button can take the screen away from a settling wheel. That must not buy a second draw.
    if (unpaidSegment)
        payPrize();
}

void BoosterLottery::payPrize() {
    earnedBooster = kindOf(unpaidSegment.value()).booster;
    // Emptied once the prize is taken, so that a later removal from the stage does not pay again.
    unpaidSegment.reset();
    ++Zentavio::userData.stockOf(earnedBooster);
    Zentavio::userData.boosterWinDate = now();
    Config::so->flush();
}

void BoosterLottery::showPrize() {
    darkDisc->visible = true;
    auto& prize = add<BoosterPrize>(earnedBooster);
    addBurst(*this, {});
    Main::sfxManager.playSound("starImpact");
    prize.setScale(0.5F);
    tween(prize, 0.5s).scaleTo(1).ease(bounceOut).then([this] {
        Main::sfxManager.playSound("levelUp");
        complete.send();
    });
}

} // namespace zentavio
