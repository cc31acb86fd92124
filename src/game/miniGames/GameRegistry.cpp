/*
 * Lists the playable games and finds one by field and id. Each row pairs a game's names with a
 * function that creates it and the files to load first, so a caller can prepare and build a game
 * without knowing its class.
 */
#include "game/miniGames/GameRegistry.h"

#include "game/miniGames/analysisGames/BlindedPicture.h"
#include "game/miniGames/analysisGames/ConnectingBlocks.h"
#include "game/miniGames/analysisGames/WhoRideOn.h"
#include "game/miniGames/calculationGames/BlockCounting.h"
#include "game/miniGames/calculationGames/CoinQuiz.h"
#include "game/miniGames/calculationGames/SpeedCalculation.h"
#include "game/miniGames/logicGames/FindingBanana.h"
#include "game/miniGames/logicGames/FoodPang.h"
#include "game/miniGames/logicGames/LaneLine.h"
#include "game/miniGames/memoryGames/CatchingMoles.h"
#include "game/miniGames/memoryGames/FindingSameCards.h"
#include "game/miniGames/memoryGames/MemoryCards.h"
#include "game/miniGames/preceptionGames/MatchingPieces.h"
#include "game/miniGames/preceptionGames/MovingShadows.h"
#include "game/miniGames/preceptionGames/SamePicture.h"

namespace zentavio {
namespace {

// Gives the game classes one common signature, so that a plain function pointer fits in
// `GameEntry`. `Game` must derive from `MiniGameBase` and have a default constructor.
template <class Game>
std::unique_ptr<MiniGameBase> make() {
    return std::make_unique<Game>();
}

} // namespace

const std::vector<GameEntry>& gameRegistry() {
    // Built on the first call and constant from then on, so pointers from `findGame` stay good.
    // The values follow the member order of `GameEntry`, which is why a row with a picture but no
    // extra sounds needs `{}` in between.
    static const std::vector<GameEntry> GAMES{
        {"calculation", "speedCalculation", make<SpeedCalculation>},
        {"calculation", "coinQuiz", make<CoinQuiz>},
        {"calculation", "blockCounting", make<BlockCounting>},
        {"logic", "laneLine", make<LaneLine>},
        {"logic", "findingBanana", make<FindingBanana>},
        {"logic", "foodPang", make<FoodPang>, {FoodPang::SOUNDS.begin(), FoodPang::SOUNDS.end()}},
        {"analysis",
         "blindedPicture",
         make<BlindedPicture>,
         {},
         "blindedPicture.jpg",
         "blindedPictureAtlas.txt"},
        {"analysis", "whoRideOn", make<WhoRideOn>},
        {"analysis", "connectingBlocks", make<ConnectingBlocks>},
        {"preception", "samePicture", make<SamePicture>},
        {"preception", "movingShadows", make<MovingShadows>},
        {"preception", "matchingPieces", make<MatchingPieces>},
        {"memory", "memoryCards", make<MemoryCards>},
        {"memory", "findingSameCards", make<FindingSameCards>, {}, "findingSameCardsEmbed.png"},
        {"memory", "catchingMoles", make<CatchingMoles>, {"jump"}},
    };
    return GAMES;
}

const GameEntry* findGame(std::string_view field, std::string_view id) {
    // Both parts must match; a known id under another field gives null.
    for (const GameEntry& entry : gameRegistry())
        if (entry.field == field && entry.id == id)
            return &entry;
    return nullptr;
}

} // namespace zentavio
