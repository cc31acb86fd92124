/*
 * Takes one question from its making to its verdict. makeQuiz() must come before validateAnswer(),
 * as it sets the question that the tap is judged by, and it fills examplArr with the choices. The
 * verdict goes out through the signal given at construction, after the solved line is set.
 */
#include "game/comps/speedCalculation/QuestionTextSP.h"

#include "engine/Services.h"
#include "game/miniGames/MiniGameBase.h"

namespace zentavio::speedCalculation {

QuestionTextSP::QuestionTextSP(NameSignal& signal, Container& game)
    : signal(signal),
      game(game),
      tf(addCentered<TextField>({}, Size{640, 183}, "",
                                TextStyle{.font = "dorisYellow", .size = 120, .color = WHITE})) {}

void QuestionTextSP::makeQuiz(int level) {
    question = makeQuestion(level, rng());
    examplArr = makeChoices(question, rng());
    tf.setText(question.txt() + "?");
}

void QuestionTextSP::validateAnswer(int value) {
    tf.setText(question.txt() + std::to_string(question.answer()));
    const bool isRight = value == question.answer();
    if (isRight)
        MiniGameBase::playPang(game, {520, 430}, 1.2F);
    signal.send(isRight ? GameEvent::RIGHT_ANSWER : GameEvent::WRONG_ANSWER);
}

} // namespace zentavio::speedCalculation
