#pragma once

#include <functional>
#include <string>

namespace platform {

/// Asks the player for a review. It never prompts by itself.
class Rating {
public:
    struct Texts {
        std::string title, message, rate, later, never;
    };
    struct Setup {
        std::string storeNumber;
        std::string storeLink; // without one the conditions are never met
        Texts texts;
        int launchesUntilPrompt = 0, daysUntilPrompt = 0, daysUntilReminder = 0;
    };
    enum class Choice { RATE_SELECTED, LATER_SELECTED, NEVER_SELECTED };

    virtual ~Rating() = default;
    virtual void create(const Setup& setup) = 0;
    virtual void noteLaunch() = 0;
    virtual bool areConditionsMet() const = 0;
    virtual bool isVersionRated() const = 0;
    /// The rate choice opens the store's rating page.
    virtual void showPrompt(const Texts& texts, std::function<void(Choice)> onChoice) = 0;
    virtual void resetConditions() = 0;
};

} // namespace platform
