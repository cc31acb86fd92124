/*
 * Fills a bar in proportion to the combo, then lets it drain evenly until the combo window is
 * over. Each update replaces the running motion, so the bar moves on from the width it has
 * reached. A count of 0 collapses it within a second and then hides it.
 */
#include "game/comps/common/FeverGage.h"

#include "game/Pictures.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio {
namespace {

constexpr float EMPTY_WIDTH = 20;

} // namespace

FeverGage::FeverGage() : drainTime(std::chrono::seconds{MiniGameBase::comboDuration / STEPS_PER_SECOND}) {
    touchable = false;
    add<Image>(sharedTexture("feverGageBg"));
    bar = &addAt<Scale3Image>({8, 6}, sharedTexture("gagebar"), 25, 5);
    bar->size.width = EMPTY_WIDTH;
    bar->alpha = 0.8F;
    bar->visible = false;
    onPauseResumeGame(*this, [this](bool isPause) { isPause ? motion.pause() : motion.resume(); });
}

void FeverGage::update(int count) {
    lastCount = count;
    motion.kill();
    Timeline steps{*this};
    float& width = bar->size.width;
    if (count == 0) {
        steps.append(*bar, 1s).to(width, EMPTY_WIDTH);
    } else {
        // The bar is full one step past feverBeginCnt and stays full beyond that. If that were 5,
        // a count of 3 would give 3/6, a width of 282 out of 564.
        const float full =
            std::min(1.0F, static_cast<float>(count) / static_cast<float>(MiniGameBase::feverBeginCnt + 1));
        bar->visible = true;
        steps.append(*bar, 0.25s).to(width, GAGE_MAX_W * full);
        steps.append(*bar, drainTime).to(width, EMPTY_WIDTH).ease(linear);
    }
    motion = steps.then([this] { bar->visible = false; });
}

void FeverGage::pause() {
    if (lastCount > 0) // a collapsing bar always finishes
        motion.pause();
}

} // namespace zentavio
