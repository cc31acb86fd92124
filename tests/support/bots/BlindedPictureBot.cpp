/*
 * Recognises pieces by their texture coordinates, tapping the tile whose first patch has the same
 * uv as the first covered piece. A right answer goes on until no question mark is left, while a
 * wrong one is a single tap on a tile that differs.
 */
#include "game/comps/blindedPicture/SquareButtonTypeSP.h"
#include "support/Bot.h"

namespace support {
namespace {

using namespace blindedPicture;

class BlindedPictureBot : public Bot {
public:
    using Bot::Bot;

private:
    /// What the piece under the first cover looked like before it was covered.
    static Rect firstCovered() {
        // A covered piece has a QMark inside it, but its own image still carries the texture that
        // was hidden.
        for (Block* piece : findAll<Block>())
            if (find<QMark>(piece))
                return piece->img.texture().region().patches.at(0).uv;
        return {};
    }

    void playQuestion(bool isRight) override {
        do {
            if (!think())
                return;
            const std::vector<SquareButtonTypeSP*> tiles = findAll<SquareButtonTypeSP>();
            player.tap(**std::ranges::find_if(tiles, [isRight](SquareButtonTypeSP* tile) {
                // The covered piece is looked up afresh for each tap, since the first cover is
                // another one once a piece has been solved.
                return (find<Image>(tile)->texture().region().patches.at(0).uv == firstCovered()) == isRight;
            }));
        } while (isRight && find<QMark>());
        waitUntil([] { return !findLabelled("right") && !findLabelled("wrong"); });
        player.step(2);
    }
};

const bool REGISTERED = registerBot<BlindedPictureBot>("blindedPicture");

} // namespace
} // namespace support
