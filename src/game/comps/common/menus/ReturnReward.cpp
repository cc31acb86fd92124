/*
 * Waits for the app's next activation and pays only if enough time has passed since the wait
 * began.
 */
#include "game/comps/common/menus/ReturnReward.h"

#include "engine/core/Clocks.h"
#include "game/Zentavio.h"

namespace zentavio {

void ReturnReward::await(std::function<void()> pay) {
    constexpr int LEAST_SECONDS = 15;
    cancel();
    Zentavio::globalSignal.on(GameEvent::ACTIVATE, pending,
                              [this, since = uptime(), pay = std::move(pay)](auto&) {
                                  cancel();
                                  // The listener is gone by now, so a return after 14 seconds uses
                                  // up the reward without paying.
                                  if (elapsed<std::chrono::seconds>(since, uptime()) >= LEAST_SECONDS)
                                      pay();
                              });
}

} // namespace zentavio
