#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "game/comps/speedCalculation/Question.h"
#include "game/events/Signals.h"

namespace zentavio::speedCalculation {

/// One line of the column: it makes, shows and judges a question.
class QuestionTextSP : public Container {
public:
    QuestionTextSP(NameSignal& signal, Container& game);

    void makeQuiz(int level);
    /// Shows the solved line, whatever was tapped, and sends the verdict.
    void validateAnswer(int value);

    Choices examplArr{};

private:
    NameSignal& signal;
    Container& game;
    TextField& tf;
    Question question;
};

} // namespace zentavio::speedCalculation
