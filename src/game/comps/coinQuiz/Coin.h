#pragma once

#include "engine/display/Image.h"
#include "engine/input/SwipeRecognizer.h"
#include "game/Namespace.h"

#include <string_view>

namespace zentavio::coinQuiz {

/// The two trays, and the ways to them.
inline constexpr std::string_view UP = "up", DOWN = "down";

class Coin : public Image {
public:
    Coin(int val, std::string_view pos);

    const int val;
    std::string_view pos; // the tray that holds it
    /// With the direction, which is always that of the other tray.
    Signal<std::string_view> swipedAway;

private:
    SwipeRecognizer swipe{*this};
};

} // namespace zentavio::coinQuiz
