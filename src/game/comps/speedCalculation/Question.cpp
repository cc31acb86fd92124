/*
 * Makes one line of arithmetic for a level and the four numbers to choose from. makeQuestion()
 * draws a kind from the level's row, then both numbers from its ranges. makeChoices() works from
 * the finished question and adds wrong answers from drawDistractor().
 */
#include "game/comps/speedCalculation/Question.h"

#include "game/gameDatas/Levels.h"

#include <algorithm>

namespace zentavio::speedCalculation {
namespace {

using enum Operator;

struct Range {
    int low, high;
};

/// For a division, `first` is the range of the quotient.
struct Kind {
    Operator op;
    Range first, second;
};

constexpr Range DIGIT{1, 9};

const std::vector<Kind>& kindsAt(int level) {
    static const std::vector<std::vector<Kind>> KINDS_BY_LEVEL{
        {{Plus, DIGIT, DIGIT}},
        {{Plus, DIGIT, {10, 19}}},
        {{Plus, DIGIT, DIGIT}, {Minus, DIGIT, DIGIT}},
        {{Plus, {7, 19}, {7, 19}}, {Minus, {7, 19}, {7, 19}}},
        {{Minus, DIGIT, DIGIT}, {Times, DIGIT, DIGIT}},
        {{Plus, {10, 29}, {2, 9}},
         {Minus, {10, 29}, {2, 9}},
         {Times, {2, 15}, {2, 9}},
         {Divide, {2, 11}, {2, 9}}},
    };
    return rowForLevel(KINDS_BY_LEVEL, level);
}

int drawDistractor(const Question& question, Random& random) {
    const int answer = question.answer();
    if (question.op != Times)
        return random.integer(answer - 4, answer + 4);
    // A product of 42 gives bounds 12 and 72 with 2 as the third argument; 30 gives 0 and 60 with
    // 10, as its last digit is 0. For 12, abs() makes the lower bound 18 instead of -18.
    const int lastDigit = answer % 10;
    return random.integer(std::abs(answer - 30), answer + 30, lastDigit == 0 ? 10 : lastDigit);
}

} // namespace

int Question::answer() const {
    switch (op) {
    case Plus:
        return firstNum + secondNum;
    case Minus:
        return firstNum - secondNum;
    case Times:
        return firstNum * secondNum;
    case Divide:
        break;
    }
    return firstNum / secondNum;
}

std::string Question::txt() const {
    constexpr std::array operatorArr{"+", "-", "x", "÷"};
    return std::to_string(firstNum) + operatorArr[static_cast<int>(op)] + std::to_string(secondNum) + "=";
}

Question makeQuestion(int level, Random& random) {
    const Kind& kind = random.pick(kindsAt(level));
    const int first = random.integer(kind.first.low, kind.first.high);
    const int second = random.integer(kind.second.low, kind.second.high);
    // A quotient of 7 and a divisor of 6 become 42 ÷ 6, so the division has no remainder.
    return {kind.op == Divide ? first * second : first, kind.op, second};
}

Choices makeChoices(const Question& question, Random& random) {
    Choices choices{question.answer()};
    for (auto* next = choices.begin() + 1; next != choices.end();) {
        *next = drawDistractor(question, random);
        // The search starts at the answer in the first slot, so a draw that equals it or an
        // earlier draw is replaced in the same slot.
        if (std::find(choices.begin(), next, *next) == next)
            ++next;
    }
    std::ranges::sort(choices, {}, [](int choice) { return std::to_string(choice); });
    return choices;
}

} // namespace zentavio::speedCalculation
