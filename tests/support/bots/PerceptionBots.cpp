#include "support/Bot.h"
#include "support/Tiles.h"

namespace support {
namespace {

/// For games whose tiles stay open while the mark of the last answer shows.
class TileBot : public Bot {
public:
    // At a second a tap, the time bonuses would keep the round going for ever.
    explicit TileBot(Player& player) : Bot(player) { thinkingTime = 1.2s; }

private:
    virtual std::vector<AnswerTile*> tilesToTap(bool isRight) const = 0;

    void playQuestion(bool isRight) override {
        if (!waitUntil([] { return !findLabelled("right") && !findLabelled("wrong"); }) || !waitForInput())
            return;
        for (const AnswerTile* tile : tilesToTap(isRight))
            if (think())
                player.tap(*tile);
    }
};

struct SamePictureBot : TileBot {
    using TileBot::TileBot;

    std::vector<AnswerTile*> tilesToTap(bool isRight) const override {
        const auto tiles = tilesWithTwin(isRight);
        return isRight ? tiles : std::vector{tiles.at(0), tiles.at(1)};
    }
};

struct ShadowBot : TileBot {
    using TileBot::TileBot;

    std::vector<AnswerTile*> tilesToTap(bool isRight) const override {
        const auto tiles = tilesInShadow(isRight);
        return isRight ? tiles : std::vector{tiles.at(0)};
    }
};

const bool REGISTERED = registerBot<SamePictureBot>("samePicture") &&
                        registerBot<ShadowBot>("movingShadows") && registerBot<ShadowBot>("matchingPieces");

} // namespace
} // namespace support
