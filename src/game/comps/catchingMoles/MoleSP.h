#pragma once

#include "engine/display/MovieClip.h"
#include "engine/tween/Tween.h"
#include "game/Namespace.h"

namespace zentavio::catchingMoles {

/// The time unit of the show: a mole rises in one, stays for one and sinks in one.
constexpr Seconds SPEED = 0.15s;

enum class MoleState { Normal, Bomb, Catched, Blank };

/// What comes out of a hole. Its origin is the middle of the ground line, below which nothing shows.
class MoleSP : public NamedClip {
public:
    MoleSP();

    void upAndDown(MoleState state);
    /// To stay.
    void up(MoleState state);
    void reset();
    bool isFullyUp() const { return depth == 0; }

private:
    void paint(DrawList& list, const DrawState& state) const override;

    float depth = 0;
    Scope motion{*this};
};

} // namespace zentavio::catchingMoles
