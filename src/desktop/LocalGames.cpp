/*
 * Plays the part of an online games service with nothing but a local ledger. Signing in or out
 * reports its result through `answerLater`, so the listener is called from a finished background
 * job and not from within the call. Scores are taken only while signed in, and the leaderboards
 * are shown as a dialog with one best score per board.
 */
#include "desktop/LocalGames.h"

#include "desktop/Account.h"

namespace desktop {

namespace {

std::string scoreText(std::optional<std::int64_t> score) {
    if (!score || *score < 0)
        return "-";
    std::string text = std::to_string(*score);
    // Works from the right, so the places still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567". The signed size lets "42" start at -1 and skip the loop.
    for (auto comma = std::ssize(text) - 3; comma > 0; comma -= 3)
        text.insert(comma, 1, ',');
    return text;
}

} // namespace

LocalGames::LocalGames(platform::System& system, platform::Store& store, platform::Dialogs& dialogs)
    : system{system}, dialogs{dialogs}, bestScores{"Leaderboards", store, system} {}

void LocalGames::setListener(std::function<void(Result)> listener) {
    onResult = std::move(listener);
}

void LocalGames::signIn() {
    answerLater(Result::SignInSucceeded);
}

void LocalGames::signOut() {
    hasSignedIn = false;
    answerLater(Result::SignedOut);
}

void LocalGames::answerLater(Result result) {
    system.runInBackground([] {},
                           [this, result] {
                               hasSignedIn = result == Result::SignInSucceeded;
                               if (onResult)
                                   onResult(result);
                           });
}

std::optional<std::string> LocalGames::playerId() const {
    return hasSignedIn ? std::optional{currentAccount().id} : std::nullopt;
}

std::string LocalGames::playerName() const {
    return hasSignedIn ? currentAccount().name : "";
}

void LocalGames::submitScore(const std::string& leaderboard, int score) {
    // With no entry yet, -1 lets a first score of 0 count. A score that is not better costs no
    // write.
    if (!hasSignedIn || score <= bestScores.find(leaderboard).value_or(-1))
        return;
    bestScores.set(leaderboard, score);
    bestScores.save();
}

void LocalGames::showLeaderboards(const Listing& listing) {
    platform::Dialog dialog{listing.title, playerName(), {listing.closeLabel}, [](int) {}};
    for (const Listing::Board& board : listing.boards)
        dialog.table.emplace_back(board.name, scoreText(bestScores.find(board.id)));
    dialogs.push_back(std::move(dialog));
}

} // namespace desktop
