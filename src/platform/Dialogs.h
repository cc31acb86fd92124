#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A modal question in the plain style of the system.
struct Dialog {
    std::string title;
    std::string message;
    std::vector<std::string> buttons; // the back button picks the last one
    std::function<void(int button)> onAnswer;
    std::vector<std::pair<std::string, std::string>> table; // names and values, under the message
};

/// The dialogs that wait for an answer. The game and the services add to it; the engine draws the first.
using Dialogs = std::deque<Dialog>;

} // namespace platform
