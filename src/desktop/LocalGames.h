#pragma once

#include "desktop/Ledger.h"
#include "platform/Dialogs.h"
#include "platform/GamesService.h"

namespace desktop {

/// A games service for this computer alone: the player is the system's account, and a leaderboard is that
/// player's best score.
class LocalGames : public platform::GamesService {
public:
    LocalGames(platform::System& system, platform::Store& store, platform::Dialogs& dialogs);

    void setListener(std::function<void(Result)> listener) override;
    void signIn() override;
    void signOut() override;
    bool isSignedIn() const override { return hasSignedIn; }
    std::optional<std::string> playerId() const override;
    std::string playerName() const override;
    void submitScore(const std::string& leaderboard, int score) override;
    void showLeaderboards(const Listing& listing) override;

private:
    void answerLater(Result result);

    platform::System& system;
    platform::Dialogs& dialogs;
    Ledger bestScores;
    std::function<void(Result)> onResult;
    bool hasSignedIn = false;
};

} // namespace desktop
