/*
 * Works out the question line shown largest and taps the first key with its result, or the first
 * with another number for a wrong answer.
 */
#include "game/comps/speedCalculation/QuestionTextSP.h"
#include "game/controls/ButtonWood.h"
#include "support/Bot.h"

namespace support {
namespace {

/// Works out a line such as "12÷4=?".
int solve(const std::string& line) {
    // stoi stores where the first number ends. In "12÷4=?" that is 2, and searching for a digit
    // from there skips all bytes of the sign and finds the 4.
    std::size_t signStart = 0;
    const int first = std::stoi(line, &signStart);
    const int second = std::stoi(line.substr(line.find_first_of("0123456789", signStart)));
    switch (line[signStart]) {
    case '+':
        return first + second;
    case '-':
        return first - second;
    case 'x':
        return first * second;
    // The sign ÷ takes two bytes in UTF-8 and cannot be a single char case, so whatever is not
    // matched above is divided.
    default:
        return first / second;
    }
}

class SpeedCalculationBot : public Bot {
public:
    using Bot::Bot;

private:
    void playQuestion(bool isRight) override {
        if (!think())
            return;
        const auto lines = findAll<speedCalculation::QuestionTextSP>();
        // Several lines can be on the screen; the one with the greatest scaleX is taken as the
        // question.
        const int result = solve(textsIn(*std::ranges::max_element(lines, {}, &Node::scaleX)).at(0));
        for (const ButtonWood* key : findAll<ButtonWood>())
            if ((key->number() == result) == isRight) {
                player.tap(*key);
                return;
            }
        throw std::runtime_error{"no key shows " + std::to_string(result)};
    }
};

const bool REGISTERED = registerBot<SpeedCalculationBot>("speedCalculation");

} // namespace
} // namespace support
