/*
 * Pins down the edge cases of the number, random, time and UTF-8 helpers with fixed inputs and a
 * fixed seed.
 */
#include "engine/core/Numbers.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"

#include <gmock/gmock.h>
#include <set>

namespace engine {
namespace {

using testing::ElementsAre;

std::set<int> outcomes(int low, int high, int interval) {
    Random random{7};
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(random.integer(low, high, interval));
    return seen;
}

TEST(Numbers, DrawsCoverTheirBoundsInStepsOfTheInterval) {
    EXPECT_THAT(outcomes(1, -2, 1), ElementsAre(-2, -1, 0, 1));
    EXPECT_THAT(outcomes(-4, 4, 2), ElementsAre(-4, -2, 0, 2, 4));
    // Outcomes are multiples of the interval, even outside the bounds: 25 to 35 by 10 gives 20 and
    // 40 too.
    EXPECT_THAT(outcomes(25, 35, 10), ElementsAre(20, 30, 40));
}

TEST(Numbers, RoundingGroupingAndElapsedTime) {
    EXPECT_DOUBLE_EQ(roundTo(1080 / 640.0, 0.001), 1.688);
    EXPECT_EQ(withCommas(999) + " " + withCommas(1234567) + " " + withCommas(-100000),
              "999 1,234,567 -100,000");
    EXPECT_EQ(elapsed<std::chrono::seconds>(0, 14'999), 14);
    // One millisecond backwards is already hour -1: elapsed rounds down, not towards zero.
    EXPECT_EQ(elapsed<std::chrono::hours>(1, 0), -1);
}

TEST(Utf8, RoundTripsAndSurvivesBrokenInput) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("a÷가🦉")), "a÷가🦉");
    // The stray byte and the cut-off three-byte character become one question mark each.
    EXPECT_EQ(decodeUtf8("\x80z\xEA\xB0"), U"?z?");
}

} // namespace
} // namespace engine
