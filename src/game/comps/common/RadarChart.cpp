/*
 * Turns the five field scores into a polygon over the picture of the chart. Saved and earlier
 * results take the same path: the scores are scaled to lengths, each length is turned onto its
 * axis, and the corners form the shape. Scores are matched to axes by position alone, so a list
 * must follow CHART_ORDERS. An incomplete list gives no corners, and then nothing is drawn.
 */
#include "game/comps/common/RadarChart.h"

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/tween/Tween.h"
#include "game/Pictures.h"
#include "game/gameDatas/UserDataParser.h"
#include "game/math/MathUtils.h"

#include <algorithm>

namespace zentavio {

std::vector<UnitTestVO> RadarChart::savedResults() {
    std::vector<UnitTestVO> results;
    for (const std::string_view field : CHART_ORDERS)
        if (const std::optional<UnitTestVO> result = UserDataParser::retriveUnitTestVO(field))
            results.push_back(*result);
    return results;
}

Point RadarChart::onAxis(std::string_view field, float distance) {
    // A field that is not in CHART_ORDERS gives an index of 5, for which at() throws
    // std::out_of_range.
    const float degrees = DEGREES.at(std::ranges::find(CHART_ORDERS, field) - CHART_ORDERS.begin());
    return MathUtils::getPointWithAngle({}, {distance, 0}, toRadians(degrees));
}

std::vector<Point> RadarChart::cornersOf(const std::vector<UnitTestVO>& results) {
    if (results.size() < CHART_ORDERS.size())
        return {};
    // STANDARD is the least that the tip of an axis stands for. A higher score raises it for all
    // five, so no corner passes MAX_DIST.
    const int top = std::max(std::ranges::max(results, {}, &UnitTestVO::score).score, STANDARD);
    std::vector<Point> corners;
    for (std::size_t axis = 0; axis < CHART_ORDERS.size(); ++axis) {
        // The product is taken in 64 bits so that a large score cannot overflow. The division
        // drops the fraction: 30,000 against 60,000 gives 79.
        const std::int64_t length = std::int64_t{results[axis].score} * MAX_DIST / top;
        corners.push_back(onAxis(CHART_ORDERS[axis], static_cast<float>(length)));
    }
    return corners;
}

RadarChart::RadarChart() {
    touchable = false;
    addAt<Image>({-153, -159}, sharedTexture("chart"));
    resultLayer = &add<Container>();
    resultLayer->alpha = 0.7F;
}

void RadarChart::show(bool useAnimation, Seconds duration) {
    const std::vector<Point> corners = cornersOf(savedResults());
    // Neither this exit nor the one without animation sends complete, so a caller who waits for it
    // needs both five results and useAnimation.
    if (corners.empty())
        return;
    auto& polygon = resultLayer->add<Polygon>(corners, 0xFF00FF);
    if (!useAnimation)
        return;
    // The corners are measured from the point where the axes meet, so the shape grows outwards
    // from there.
    polygon.setScale(0);
    tween(polygon, duration).scaleTo(1).delay(0.2s).then([this] { complete.send(); });
}

void RadarChart::showLastResult(const std::vector<UnitTestVO>& unitTestVOs, Color color) {
    if (const std::vector<Point> corners = cornersOf(unitTestVOs); !corners.empty())
        add<Polygon>(corners, color).alpha = 0.5F;
}

} // namespace zentavio
