/*
 * Takes pictures of the dessert game from boards laid out by hand, so that the items, their
 * blasts, a merge and the closing moments appear without waiting for luck. After a laid-out move,
 * a fixed wait picks the moment of the shot.
 */
#include "game/comps/foodPang/Banners.h"
#include "shots/Studio.h"
#include "support/DessertBoard.h"

namespace support {
namespace {

using namespace foodPang;

void shootItems(Studio& studio) {
    Player& player = studio.start().startGame("foodPang");
    layOut(player, {".0..1..", "0.0..1.", "1..0..0", ".BFHVM.", "..1..0.", "0...1..", ".1.0..1"});
    player.tap(centerOf(Cell{5, 2})).wait(3.3s);
    studio.shoot("dessert_items");

    // Pairs an item with the time after the tap at which its blast is pictured. A new game is
    // started for each, with the item in the middle cell.
    for (const auto& [item, moment] :
         {std::pair{'B', 0.12s}, {'F', 0.36s}, {'H', 0.4s}, {'V', 0.4s}, {'M', 0.6s}}) {
        layOut(player.startGame("foodPang"),
               {"0..1..0", ".1...1.", "..0.0..", std::string{"1.."} + item + "..1", "..0.0..", ".1...1.",
                "0..1..0"});
        player.tap(centerOf(Cell{3, 3})).wait(moment);
        studio.shoot(std::string{"dessert_blast"} + item);
    }

    layOut(player.startGame("foodPang"), {".......", "...0...", ".00.00."});
    swipeCell(player, {1, 3}, SWIPE_DOWN);
    player.wait(0.5s);
    studio.shoot("dessert_merge");
    // Cuts the round down to its last moment, so that the wait for LastPangSP is short.
    player.game().gameTimer->crtTime = 1;
    player.waitUntil([] { return find<LastPangSP>(); }).wait(0.5s);
    studio.shoot("dessert_lastPang");

    player.startGame("foodPang").game().add<RefreshBoard>();
    player.wait(0.5s);
    studio.shoot("dessert_noMore");
}

const bool REGISTERED = registerScene("dessert", shootItems);

} // namespace
} // namespace support
