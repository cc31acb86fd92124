#pragma once

#include "engine/display/Container.h"
#include "engine/tween/Tween.h"
#include "game/Namespace.h"

namespace zentavio::AnimEffects {

/// How long the press bounce takes, and so how long a screen waits before it acts on a press.
constexpr Seconds DELAY = 0.4s;

/// The press bounce, with its "plop".
void elasticScaleAuto(Node& target);
/// The press bounce, and `action` when it has settled. The first tap wins: until then nothing in `page`, the
/// button's screen or pop-up, takes another.
void bounceThen(Container& page, Node& button, std::function<void()> action);

void shrink(Node& target, float scale = 0.8F, Seconds duration = 0.2s);
void elasticScale(Node& target, Seconds duration = 0.5s);
/// To `scale` and back without end, each way in `duration`.
Timeline pulse(Node& target, float scale, Seconds duration);
/// Fades out again and again, as a question mark does while it is asked.
Animation blink(Node& target);
/// A pop-up's entrance: centred on the stage, it springs up from `scale`.
void popIn(Node& popUp, float scale, Seconds duration);

} // namespace zentavio::AnimEffects
