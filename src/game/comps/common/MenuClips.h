#pragma once

#include "engine/display/MovieClip.h"
#include "game/Pictures.h"

// The looping clips of the menus and the brain test.
namespace zentavio {

/// Plays for as long as it is on the stage.
class SelfRunningClip : public MovieClip {
public:
    using MovieClip::MovieClip;

private:
    void onAddedToStage() override { play(); }
    void onRemovedFromStage() override { stop(); }
};

/// Shows how a game is played.
struct InstructionBase : SelfRunningClip {
    explicit InstructionBase(std::vector<Texture> frames, int fps = 2)
        : SelfRunningClip(std::move(frames), fps) {}
};

/// Points down.
struct FingerMC : SelfRunningClip {
    explicit FingerMC(int fps = 10) : SelfRunningClip(sharedFrames("finger_"), fps) {}
};

// The owners of these start them.

struct CharactorTrainingMC : MovieClip {
    explicit CharactorTrainingMC(int fps = 10) : MovieClip(sharedFrames("cTraining_"), fps) {
        touchable = false;
    }
};

struct CharactorTestMC : MovieClip {
    explicit CharactorTestMC(int fps = 6) : MovieClip(sharedFrames("cAnalysis_"), fps) {}
};

struct MagnifyingMC : MovieClip {
    explicit MagnifyingMC(int fps = 6) : MovieClip(sharedFrames("magnifying_"), fps) {}
};

struct SpinerMC : MovieClip {
    explicit SpinerMC(int fps = 12) : MovieClip(sharedFrames("spiner_"), fps) {}
};

} // namespace zentavio
