/*
 * Gives each event one string that senders and listeners share. A name travels as a
 * `std::string_view`, and `MessageSignal::on` compares it with the wanted one by its characters,
 * so what counts is the value and not the constant's identifier. No two values here are equal, and
 * a new one must keep it so, or listeners for one event would also hear the other. The strings are
 * literals that live as long as the program, so a listener may keep a view of them.
 */
#pragma once

namespace zentavio {

/// The names of the events and messages that screens, games and their pieces exchange.
struct GameEvent {
    // On the app-wide signal
    static constexpr auto LOADING = "loading";
    static constexpr auto LOAD_COMPLETE = "loadComplete";
    static constexpr auto CHANGE_SCREEN_MODE = "changeScreenMode";
    static constexpr auto DEACTIVATE = "deactivate";
    static constexpr auto ACTIVATE = "activate";
    // The comparison is case-sensitive, so this value matches only in capitals.
    static constexpr auto SIGN_IN_SUCCEEDED = "SIGN_IN_SUCCEEDED";
    static constexpr auto SIGN_IN_FAILED = "SIGN_IN_FAILED";
    static constexpr auto SIGNED_OUT = "SIGNED_OUT";
    static constexpr auto LOAD_SCORES_SUCCEEDED = "LOAD_SCORES_SUCCEEDED";
    static constexpr auto PAUSE_RESUME_GAME = "pauseResumeGame";
    // Whole names are compared, so a listener for "pause" does not hear "pauseResumeGame".
    static constexpr auto PAUSE = "pause";
    static constexpr auto RESUME = "resume";

    // The field ids
    static constexpr auto SHOW_CALCULATION_GAMES = "calculation";
    static constexpr auto SHOW_LOGIC_GAMES = "logic";
    static constexpr auto SHOW_ANALYSIS_GAMES = "analysis";
    static constexpr auto SHOW_PRECEPTION_GAMES = "preception";
    static constexpr auto SHOW_MEMORY_GAMES = "memory";

    // Menus and the navigator
    static constexpr auto COMPLETE = "complete";
    static constexpr auto SHOW_TEST_MAIN = "testMain";
    static constexpr auto SHOW_TEST_INSTRUCTION = "testInstruction";
    static constexpr auto SHOW_TEST_RESULT_SCREEN = "testResult";
    static constexpr auto SHOW_TRAINIG_MODE = "trainingMode";
    static constexpr auto SHOW_RANKING = "ranlking";
    static constexpr auto SHOW_SETTING = "setting";
    static constexpr auto SHOW_RATING = "rating";
    static constexpr auto SHOW_FACEBOOK = "facebook";
    static constexpr auto SHOW_FREE_COINS_SCREEN = "freeCoins";
    static constexpr auto MINI_GAME_SELECTED = "miniGameSelected";
    static constexpr auto GAME_ITEM_SELECTED = "gameItemSelected";

    // Inside a game
    static constexpr auto START_GAME = "startGame";
    static constexpr auto RIGHT_ANSWER = "rightAnswer";
    static constexpr auto WRONG_ANSWER = "wrongAnswer";
    static constexpr auto MARKER_TWEEN_COMPLETE = "markerTweenComplete";
    static constexpr auto TIME_OVER = "timeOver";
    static constexpr auto SHOW_GAME_RESULT = "gameResult";
    static constexpr auto UNIT_TEST_COMPLETE = "unitTestComplete";
    static constexpr auto QUIZ_MAKED = "quizMaked";
    static constexpr auto LAST_PANG_COMPLETE = "lastPangComplete";

    // Pop-ups and their answers
    static constexpr auto POPUP_CLOSED = "popupClosed";
    static constexpr auto CONFIRMED = "confirmed";
    static constexpr auto CANCELED = "canceled";
    // A different event from `RESUME`: a listener for one does not hear the other.
    static constexpr auto RESUME_GAME = "resumetGame";
    static constexpr auto RESTART_GAME = "restartGame";
    static constexpr auto OTHER_GAMES = "otherGames";
    static constexpr auto GO_HOME = "goHome";

    // Unscoped, so the values are written as `GameEvent::LEFT` and convert to int, clockwise from
    // 0 for `LEFT` to 3 for `DOWN`.
    enum Direction { LEFT, UP, RIGHT, DOWN };
};

} // namespace zentavio
