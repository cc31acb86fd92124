/*
 * Checks the pile tables of the block counting game, the pool that deals from them, the answer
 * keys and a few rounds of play. The table tests turn a pile into a sorted set of cubes, whose
 * order doubles as the drawing order when deciding what can be seen. The pool and key tests draw
 * from a seeded Random, while the play tests drive a Player through a Bot.
 */
#include "game/comps/blockCounting/Choices.h"
#include "game/comps/blockCounting/CubesContainer.h"
#include "game/controls/ButtonWood.h"
#include "support/Bot.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using Data = BlockCountingLevelData;
using Place = std::array<int, 3>; // layer, row, column
using testing::ElementsAre;

/// In drawing order.
std::set<Place> cubesOf(const Data::Pile& pile) {
    std::set<Place> cubes;
    for (int layer = 0; layer < std::ssize(pile); ++layer)
        for (int row = 0; row < std::ssize(pile[layer]); ++row)
            for (int col = 0; col < 5; ++col) {
                const int cell = pile[layer][row][col];
                EXPECT_THAT(cell, testing::AnyOf(layer, Data::EMPTY));
                if (cell != Data::EMPTY)
                    cubes.insert({layer, row, col});
            }
    return cubes;
}

// Projects a cube onto the picture: a column step goes 52 right and 30 down, a row step 52 left
// and 30 down, a layer 61 up. Layer 1, row 0, column 2 gives (104, -1).
Point centerOfTop(const Place& cube) {
    const auto [layer, row, col] = cube;
    return {static_cast<float>(52 * (col - row)), static_cast<float>(30 * (col + row) - 61 * layer)};
}

/// Whether the middle of the left or the right half of its top lies outside all that is drawn after it.
bool topShows(const Place& cube, const std::set<Place>& cubes) {
    return std::ranges::any_of(std::array{-20.0F, 20.0F}, [&](float side) {
        // The set is sorted in drawing order, so upper_bound leaves out the cube itself and what
        // is drawn before it.
        return std::none_of(cubes.upper_bound(cube), cubes.end(), [&](const Place& other) {
            const Point offset = centerOfTop(cube) + Point{side, 0} - centerOfTop(other);
            // A cube covers a hexagon centred 30 below the middle of its top. For the cube right
            // above, the left offset is (-20, 61), and 31 is less than about 48.5, so the point is
            // covered. For the next cube in the row it is (-72, -30), which is too far left to be
            // covered.
            return std::abs(offset.x) < 52 && std::abs(offset.y - 30) < 60 - std::abs(offset.x) * 30 / 52;
        });
    });
}

std::array<int, 2> rangeOf(const std::set<std::size_t>& values) {
    return {static_cast<int>(*values.begin()), static_cast<int>(*values.rbegin())};
}

TEST(BlockCounting, TheTablesGrowFromLevelToLevelAndRepeatNoPile) {
    struct MakeUp {
        std::size_t piles;
        std::array<int, 2> layers, rows, cubes;
    };
    constexpr std::array LEVELS{MakeUp{26, {1, 4}, {1, 5}, {3, 12}}, MakeUp{20, {2, 4}, {1, 3}, {7, 12}},
                                MakeUp{20, {2, 5}, {1, 3}, {10, 18}}, MakeUp{22, {3, 5}, {1, 3}, {11, 21}}};
    int level = 0;
    for (const MakeUp& wanted : LEVELS) {
        SCOPED_TRACE(++level);
        const auto table = Data::table(level);
        std::set<std::set<Place>> shapes;
        std::set<std::size_t> layers, rows, cubes;
        for (const Data::Pile& pile : table) {
            // For a repeated shape insert returns the equal one already there, so the cube count
            // stays right and the repeat shows up in the size of shapes below.
            cubes.insert(shapes.insert(cubesOf(pile)).first->size());
            layers.insert(pile.size());
            std::size_t cells = 0;
            for (const Data::Layer& layer : pile)
                cells += 5 * *rows.insert(layer.size()).first;
            EXPECT_LE(cells, 65U);
        }
        EXPECT_EQ(table.size(), wanted.piles);
        EXPECT_EQ(shapes.size(), wanted.piles);
        EXPECT_EQ(rangeOf(layers), wanted.layers);
        EXPECT_EQ(rangeOf(rows), wanted.rows);
        EXPECT_EQ(rangeOf(cubes), wanted.cubes);
    }
}

TEST(BlockCounting, EveryPileCanBeCountedFromItsPicture) {
    std::vector<int> levelsWithAnArch;
    for (int level = 1; level <= Data::TOP_LEVEL; ++level)
        for (const Data::Pile& pile : Data::table(level)) {
            SCOPED_TRACE(testing::PrintToString(pile));
            const std::set<Place> cubes = cubesOf(pile);
            for (const Place& cube : cubes) {
                const auto [layer, row, col] = cube;
                EXPECT_TRUE(cubes.contains({layer + 1, row, col}) || topShows(cube, cubes));
                EXPECT_LE(row + col, 4) << "reaches the keys";
                // An entry is added for every cube with an empty cell under it, so the lone 2
                // expected below allows just one such cube in all the tables.
                if (layer > 0 && !cubes.contains({layer - 1, row, col}))
                    levelsWithAnArch.push_back(level);
            }
        }
    EXPECT_THAT(levelsWithAnArch, ElementsAre(2));
}

TEST(BlockCounting, LeftoverAndMissedPilesStayInThePoolAndTheTopTableRefillsIt) {
    Random random{1};
    Data data;
    std::multiset<Data::Pile> dealt, wanted;
    for (const int level : {1, 2, 3, 4, 4})
        for (const Data::Pile& pile : Data::table(level))
            wanted.insert(pile);
    data.returnToLevelDatas(data.getData(1, random));
    // The first 88 deals use up the four tables, 26 + 20 + 20 + 22, and the last 22 can match only
    // if table 4 has been put back.
    for (int answers = 0; answers < std::ssize(wanted); ++answers)
        dealt.insert(data.getData(std::min(1 + answers / 5, 4), random));
    EXPECT_EQ(dealt, wanted);
}

TEST(BlockCounting, TheAnswerIsOnAnInnerKeyTwiceAsOften) {
    Random random{1};
    std::map<std::array<int, 4>, int> draws;
    for (int i = 0; i < 6000; ++i)
        ++draws[blockCounting::makeChoices(3, random)];
    // The answer 3 sits at index 3 - lowest, so a lowest of 0 or 3 puts it on an outer key, and 1
    // or 2 on an inner one.
    const auto drawn = [](int lowest, int times) {
        return testing::Pair(ElementsAre(lowest, lowest + 1, lowest + 2, lowest + 3),
                             testing::AllOf(testing::Gt(times - 150), testing::Lt(times + 150)));
    };
    EXPECT_THAT(draws, ElementsAre(drawn(0, 1000), drawn(1, 2000), drawn(2, 2000), drawn(3, 1000)));
}

TEST(BlockCounting, AWrongKeyEndsTheComboAndTheKeysStayShutWhileTheNextPileDrops) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("blockCounting"));
    bot->answerRight();
    bot->answerWrong();
    const int bells = player.device.audio.timesPlayed("cowbell");
    player.wait(0.3s);
    for (const ButtonWood* key : findAll<ButtonWood>())
        player.tap(*key);
    // Puts the start of the drop eight frames back, so that the time until the input opens comes
    // to twelve frames a layer, give or take one.
    const std::int64_t start = player.device.system.frames - 8;
    player.waitUntil([] { return !MiniGameBase::isValidating; });

    const std::vector<Node*> layers = find<blockCounting::CubesContainer>()->childList();
    EXPECT_NEAR(player.device.system.frames - start, 12 * std::ssize(layers), 1);
    EXPECT_EQ(player.device.audio.timesPlayed("cowbell") - bells, std::ssize(layers));
    EXPECT_EQ(layers.back()->y, -61 * (std::ssize(layers) - 1));
    EXPECT_EQ(player.device.audio.timesPlayed("wrong"), 1);
    bot->answerRight();
    // The miss resets the combo, so the second right answer earns 150 again and not 300.
    EXPECT_EQ(player.game().scoreBoard->score, 150 + 150);
}

TEST(BlockCounting, FeverComesWithTheSixthAnswerAndTheLevelStopsAtFour) {
    Player player;
    const auto bot = Bot::forCurrentGame(player.startGame("blockCounting"));
    bot->thinkingTime = 0s;
    bot->answerRight(6);
    // The combo factors 1 to 6 add up to 21; the second term is a bonus on top.
    EXPECT_EQ(player.game().scoreBoard->score, 150 * 21 + 300 * 20);
    bot->answerRight(15);
    EXPECT_EQ(player.game().currentLevel(), 4);
}

} // namespace
} // namespace support
