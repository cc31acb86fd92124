#pragma once

#include "platform/Audio.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/GamesService.h"
#include "platform/Rating.h"
#include "platform/Screen.h"
#include "platform/Sharing.h"
#include "platform/Store.h"
#include "platform/System.h"

namespace platform {

/// Everything outside the program. A service that the device does not offer is null.
struct Device {
    System& system;
    Screen& screen;
    Audio& audio;
    Files& files;
    Store& store;
    Dialogs& dialogs;
    GamesService* games = nullptr;
    CategoryScores* categoryScores = nullptr;
    Rating* rating = nullptr;
    Sharing* sharing = nullptr;
};

} // namespace platform
