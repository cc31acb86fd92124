#include "game/controls/ButtonWood.h"
#include "support/Bot.h"

namespace support {
namespace {

class BlockCountingBot : public Bot {
public:
    // At a second an answer, the time bonuses would keep the round going for ever.
    explicit BlockCountingBot(Player& player) : Bot(player) { thinkingTime = 1.5s; }

private:
    void playQuestion(bool isRight) override {
        if (!think())
            return;
        const auto cubes = std::ranges::count_if(picturesIn(), [](const std::string& picture) {
            return picture.starts_with("cube_") && picture != "cube_5";
        });
        auto keys = findAll<ButtonWood>();
        std::erase_if(keys, [&](const ButtonWood* key) { return (key->number() == cubes) != isRight; });
        player.tap(*keys.at(0));
    }
};

const bool REGISTERED = registerBot<BlockCountingBot>("blockCounting");

} // namespace
} // namespace support
