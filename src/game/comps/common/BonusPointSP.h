#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "engine/tween/Tween.h"
#include "game/Namespace.h"

namespace zentavio {

/// Points that float up from where they were won. The piece then removes itself, which brings one that a
/// pool has lent back to that pool.
class BonusPointSP : public Container {
public:
    BonusPointSP();

    void play(int score);

private:
    TextField& text;
    Animation rise;
};

} // namespace zentavio
