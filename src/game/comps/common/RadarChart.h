#pragma once

#include "engine/core/Time.h"
#include "engine/display/Container.h"
#include "game/Namespace.h"
#include "game/models/UnitTestVO.h"

#include <array>

namespace zentavio {

/// The five field scores as a polygon on five axes. Its origin is where they meet.
class RadarChart : public Container {
public:
    static constexpr std::array<std::string_view, 5> CHART_ORDERS{"logic", "calculation", "analysis",
                                                                  "memory", "preception"};
    static constexpr std::array<float, 5> DEGREES{-18, -90, -162, 126, 54};
    static constexpr int MAX_DIST = 159;
    static constexpr int STANDARD = 60'000; // reaches the end of an axis, unless another field scored more

    /// The live record's results in the order of the axes, without those that are missing.
    static std::vector<UnitTestVO> savedResults();
    /// None unless there are five results.
    static std::vector<Point> cornersOf(const std::vector<UnitTestVO>& results);
    static Point onAxis(std::string_view field, float distance);

    RadarChart();

    /// Draws the saved results, if there are five.
    void show(bool useAnimation, Seconds duration = 2s);
    void showLastResult(const std::vector<UnitTestVO>& unitTestVOs, Color color = 0x808080);

    /// The polygon has grown to its full size.
    Signal<> complete;

private:
    Container* resultLayer;
};

} // namespace zentavio
