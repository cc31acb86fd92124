/*
 * Plays the board's blast effects. A Volley sends its clips from one point to their own goals at
 * the same time. Fire and the stripes just fill its list of shots when built, so play() can be
 * called repeatedly. Hammer is a single clip that flies to its target, strikes and removes itself.
 */
#include "game/comps/foodPang/Blasts.h"

#include "game/Config.h"
#include "game/Main.h"

namespace zentavio::foodPang {
namespace {

constexpr int FRAM_RATE = 20;
constexpr Seconds SPEED = 0.75s;
constexpr Point LEFT{-1, 0}, RIGHT{1, 0}, UP{0, -1}, DOWN{0, 1};
constexpr float STRIPE_MIDDLE = 45;

} // namespace

Volley::Volley() {
    touchable = visible = false;
}

void Volley::addShot(std::vector<Texture> frames, Point anchor, Point heading, float degrees) {
    auto& clip = add<MovieClip>(std::move(frames), FRAM_RATE);
    clip.setPivot(anchor);
    clip.rotation = toRadians(degrees);
    // Goals are relative to the volley's origin and a whole stage away, so a shot from any point
    // on the stage gets its anchor to the edge or beyond.
    shots.push_back({&clip, {heading.x * Config::appWidth, heading.y * Config::appHeight}});
}

void Volley::play(Point origin) {
    moveTo(origin);
    visible = true;
    // Otherwise the end of an earlier flight would hide the new one.
    flight.kill();
    Timeline shoot{*this};
    for (const auto& [clip, goal] : shots) {
        clip->moveTo({});
        clip->play();
        shoot.join(*clip, SPEED).moveTo(goal).ease(linear);
    }
    flight = shoot.delay(0.25s).then([this] { hide(); });
}

void Volley::hide() {
    visible = false;
    for (const Shot& shot : shots)
        shot.clip->stop();
}

Fire::Fire() {
    constexpr Point TAIL{220, 60};
    const std::vector<Texture> flame = gameFrames("flame_"); // drawn flying left
    addShot(flame, TAIL, LEFT);
    // With y pointing down, left (-1, 0) turned by 90 degrees becomes (0, -1), which is UP.
    addShot(flame, TAIL, UP, 90);
    addShot(flame, TAIL, RIGHT, 180);
    addShot(flame, TAIL, DOWN, 270);
}

StripeH::StripeH() {
    addShot({gameTexture("stripeL")}, {34, STRIPE_MIDDLE}, LEFT);
    addShot({gameTexture("stripeR")}, {180, STRIPE_MIDDLE}, RIGHT);
}

StripeV::StripeV() {
    addShot({gameTexture("stripeU")}, {STRIPE_MIDDLE, 34}, UP);
    addShot({gameTexture("stripeD")}, {STRIPE_MIDDLE, 180}, DOWN);
}

Hammer::Hammer() : MovieClip(gameFrames("hammerSwing_"), 24, false) {
    touchable = false;
    setPivot({44, 50}); // the picture's margin for the sparks and the backswing
}

void Hammer::strike(Point start, Point target) {
    // The swing stands still during the flight and plays on arrival.
    stop();
    moveTo(start);
    Timeline blow{*this};
    blow.append(*this, 0.5s).moveTo(target).then([this] {
        Main::sfxManager.playSound("hammer");
        play();
    });
    blow.wait(0.5s).then([this] { removeFromParent(); });
}

} // namespace zentavio::foodPang
