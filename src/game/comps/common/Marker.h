#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/tween/Tween.h"
#include "game/events/Signals.h"

namespace zentavio {

/// The ring or cross after an answer.
class Marker : public Container {
public:
    static constexpr float CENTER_Y = 568;

    Marker();

    void setSignal(NameSignal& gameSignal) { signal = &gameSignal; }
    /// Sends "markerTweenComplete" when the mark has faded. A mark that comes during the fade of another
    /// takes its place, so two verdicts in quick succession bring one new question.
    void show(bool isRight);

private:
    Image& mark = addAt<Image>({0, CENTER_Y});
    NameSignal* signal = nullptr;
    Animation fade;
};

} // namespace zentavio
