#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Sign-in and leaderboards.
class GamesService {
public:
    enum class Result { SignInSucceeded, SignInFailed, SignedOut, ScoresLoaded, ScoresFailed };

    virtual ~GamesService() = default;
    /// Results arrive between frames, never from inside the call that asked for them.
    virtual void setListener(std::function<void(Result)> listener) = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;
    virtual std::optional<std::string> playerId() const = 0;
    virtual std::string playerName() const = 0;
    virtual void submitScore(const std::string& leaderboard, int score) = 0;

    /// What a service without a catalogue of its own needs in order to show its leaderboards.
    struct Listing {
        struct Board {
            std::string id, name;
        };
        std::string title, closeLabel;
        std::vector<Board> boards;
    };
    virtual void showLeaderboards(const Listing& listing) = 0;
};

/// The second score service of iOS, whose leaderboards go by category.
class CategoryScores {
public:
    virtual ~CategoryScores() = default;
    virtual void reportScore(const std::string& category, int score) = 0;
    virtual void showLeaderboard(const std::string& category) = 0;
    virtual void loadLeaderboardData(const std::string& category) = 0;
};

} // namespace platform
