#pragma once

#include "engine/core/Random.h"
#include "engine/display/Container.h"
#include "game/Namespace.h"
#include "game/models/BoosterVO.h"

#include <array>
#include <optional>

namespace zentavio {

/// The prize wheel. Its origin is its centre.
class BoosterLottery : public Container {
public:
    struct Kind {
        const char* picture;
        const char* booster;
    };
    /// The kinds of segment, in their order around the wheel.
    static constexpr std::array BOOSTERS{Kind{"lotScore", BOOSTER_SCORE}, Kind{"lotCombo", BOOSTER_COMBO},
                                         Kind{"lotTime", BOOSTER_TIME}};
    static constexpr float SPEED = 0.05F; // radians a frame
    static constexpr Point POINTER_POINT{-64, -140};

    /// In whole degrees, and never so that the pointer is near the edge of a segment.
    static int drawRestAngle(Random& random);
    /// The segment under the pointer, from 0 to 11, when the wheel is turned by `degrees`.
    static int segmentAt(int degrees);

    BoosterLottery();

    /// Lets the wheel settle, then pays and shows the prize.
    void stop();
    bool isSettling() const { return unpaidSegment.has_value(); }

    std::string earnedBooster; // empty until the wheel is at rest
    Signal<> complete;

private:
    void onRemovedFromStage() override;
    void payPrize();
    void showPrize();

    Container* wheel;
    Node* darkDisc;
    std::optional<int> unpaidSegment; // while the wheel settles
    Scope spinning{*this};
};

} // namespace zentavio
