#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/tween/Tween.h"
#include "game/Namespace.h"

namespace zentavio {

/// The bar that fills with the combo and drains with the combo window.
class FeverGage : public Container {
public:
    static constexpr float GAGE_MAX_W = 564;

    FeverGage();

    void update(int count);
    void pause();
    void resume() { motion.resume(); }

private:
    Seconds drainTime;
    Image* bar;
    Animation motion;
    int lastCount = 0;
};

} // namespace zentavio
