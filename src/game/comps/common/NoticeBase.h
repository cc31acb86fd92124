#pragma once

#include "engine/display/Container.h"
#include "game/events/Signals.h"

namespace zentavio {

/// A titled notice with one button (a prompt) or two.
class NoticeBase : public Container {
public:
    NoticeBase(Size size, bool isPrompt, const std::string& title, const std::string& message,
               const std::string& firstLabel = "OK", const std::string& secondLabel = "CANCEL");

    /// "confirmed" or "canceled", once the notice has closed.
    NameSignal signal;

private:
    void addButton(const std::string& label, const char* answer, Point place);
};

} // namespace zentavio
