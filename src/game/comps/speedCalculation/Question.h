#pragma once

#include "engine/core/Random.h"
#include "game/Namespace.h"

#include <array>
#include <string>

namespace zentavio::speedCalculation {

enum class Operator { Plus, Minus, Times, Divide };

/// One line of arithmetic. A division always comes out whole.
struct Question {
    int firstNum = 0;
    Operator op = Operator::Plus;
    int secondNum = 0;

    int answer() const;
    /// Up to and including the "=".
    std::string txt() const;
};

using Choices = std::array<int, 4>;

Question makeQuestion(int level, Random& random);
/// The answer and three others, in the order of the keys: sorted as texts, so 10 comes before 9.
Choices makeChoices(const Question& question, Random& random);

} // namespace zentavio::speedCalculation
