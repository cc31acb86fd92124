/*
 * Finds the bucket with the question mark on the last wheel, reads the animal in the same place on
 * the first wheel, and taps the tile labelled with it. A right answer repeats this while a grey
 * bucket is left; a wrong one taps a single other tile.
 */
#include "game/comps/whoRideOn/ButtonItem.h"
#include "game/comps/whoRideOn/FerrisWheel.h"
#include "support/Bot.h"

namespace support {
namespace {

using namespace whoRideOn;

class WhoRideOnBot : public Bot {
public:
    using Bot::Bot;

private:
    /// The first frame of the animal that sits, on the example, where the question mark is; empty between
    /// blinks.
    static std::string askedAnimal() {
        // The two wheels must list their buckets in the same order, since the index found on one
        // is used on the other.
        const std::vector<FerrisWheel*> wheels = findAll<FerrisWheel>();
        const std::vector<FerrisBucket*> buckets = findAll<FerrisBucket>(wheels.back());
        for (std::size_t i = 0; i < buckets.size(); ++i)
            if (findLabelled("qMark", buckets[i])) {
                const std::string frame =
                    find<MovieClip>(findAll<FerrisBucket>(wheels.front()).at(i))->texture().name();
                // The animal may be at any frame, while the tiles are looked up by the first: a
                // name ending in "07" becomes one ending in "00".
                return frame.substr(0, frame.size() - 2) + "00";
            }
        return "";
    }

    void playQuestion(bool isRight) override {
        do {
            // The mark may have blinked off during the pause, so it is awaited again before the
            // animal is read.
            if (!waitUntil([] { return !askedAnimal().empty(); }) || !think() ||
                !waitUntil([] { return !askedAnimal().empty(); }))
                return;
            const std::vector<ButtonItem*> tiles = findAll<ButtonItem>();
            player.tap(**std::ranges::find_if(tiles, [isRight, asked = askedAnimal()](ButtonItem* tile) {
                // Tiles that cannot be touched are passed over, for wrong answers too.
                return tile->touchable && (findLabelled(asked, tile) != nullptr) == isRight;
            }));
        } while (isRight && findLabelled("bucketGray"));
        waitUntil([] { return MiniGameBase::isValidating; });
    }
};

const bool REGISTERED = registerBot<WhoRideOnBot>("whoRideOn");

} // namespace
} // namespace support
