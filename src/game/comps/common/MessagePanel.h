#pragma once

#include "engine/display/Container.h"
#include "game/events/Signals.h"

namespace zentavio {

/// A message with one button, or with two when there is a cancel label. Show it with `Main::showModal`.
class MessagePanel : public Container {
public:
    MessagePanel(const std::string& message, const std::string& okLabel, const std::string& cancelLabel = "",
                 bool bounce = true, float height = 547);

    /// "confirmed" or "canceled"; then the panel is gone.
    NameSignal popupClosed;

private:
    void addButton(const std::string& label, const char* answer, Point place, float width);
};

void showNotEnoughCoins();

} // namespace zentavio
