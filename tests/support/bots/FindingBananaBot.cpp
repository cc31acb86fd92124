/*
 * Follows the arrows from where the clip stands and taps the point they lead to. From (100, 500),
 * two of arrow_3 and one of arrow_0 end at (400, 350).
 */
#include "game/comps/findingBanana/Pieces.h"
#include "support/Bot.h"

namespace support {
namespace {

class FindingBananaBot : public Bot {
public:
    using Bot::Bot;

private:
    void playQuestion(bool isRight) override {
        if (!think())
            return;
        const std::map<std::string, Point> steps{
            {"arrow_0", {0, -150}}, {"arrow_1", {0, 150}}, {"arrow_2", {-150, 0}}, {"arrow_3", {150, 0}}};
        Point end = find<NamedClip>()->position();
        for (const Image* arrow : findAll<findingBanana::Arrow>())
            end = end + steps.at(arrow->texture().name());
        // A wrong tap is one step to the side, chosen by the middle of 320: an end at x 250
        // becomes 400, and one at 400 becomes 250.
        player.tap(isRight ? end : Point{end.x + (end.x < 320 ? 150.0F : -150.0F), end.y});
        waitUntil([] { return findLabelled("right") || findLabelled("wrong"); });
    }
};

const bool REGISTERED = registerBot<FindingBananaBot>("findingBanana");

} // namespace
} // namespace support
