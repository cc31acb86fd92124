/*
 * Decides when to ask for a rating, asks, and remembers the answer. Launches and times are kept in
 * `ledger` under the keys below; `areConditionsMet` compares them with the limits given to
 * `create`. An answer to the prompt goes through `act`, which updates the ledger before the caller
 * hears of the choice.
 */
#include "desktop/LocalRating.h"

#include <algorithm>
#include <array>
#include <climits>

namespace desktop {

namespace {

constexpr const char* LAUNCHES = "launches";
constexpr const char* COUNTING_SINCE = "countingSince";
constexpr const char* PUT_OFF_AT = "putOffAt";
// The version is part of the key, so a rating counts for that version alone.
constexpr const char* RATED = "rated " ZENTAVIO_VERSION;
constexpr platform::Date DAY = platform::Date{24} * 60 * 60 * 1000;

} // namespace

LocalRating::LocalRating(platform::System& system, platform::Store& store, platform::Dialogs& dialogs,
                         platform::Sharing& sharing)
    : system{system}, dialogs{dialogs}, sharing{sharing}, ledger{"Rating", store, system} {}

void LocalRating::noteLaunch() {
    // The clamp keeps a damaged entry from overflowing or counting below zero: -5 becomes 1.
    ledger.set(LAUNCHES, std::clamp<std::int64_t>(ledger.find(LAUNCHES).value_or(0), 0, INT_MAX) + 1);
    if (!ledger.find(COUNTING_SINCE))
        ledger.set(COUNTING_SINCE, system.now());
    // Later, so that the first picture does not wait for the drive.
    system.runInBackground([] {}, [this] { ledger.save(); });
}

bool LocalRating::haveDaysPassed(const std::string& since, int days) const {
    // A missing entry counts as time 0, so a prompt never put off has no reminder to wait for.
    // Zero days pass whatever the clock says.
    return days == 0 || ledger.find(since).value_or(0) <= system.now() - days * DAY;
}

bool LocalRating::areConditionsMet() const {
    return !setup.storeLink.empty() && ledger.find(LAUNCHES).value_or(0) >= setup.launchesUntilPrompt &&
           haveDaysPassed(COUNTING_SINCE, setup.daysUntilPrompt) &&
           haveDaysPassed(PUT_OFF_AT, setup.daysUntilReminder);
}

bool LocalRating::isVersionRated() const {
    return ledger.find(RATED).value_or(0) != 0;
}

void LocalRating::showPrompt(const Texts& texts, std::function<void(Choice)> onChoice) {
    auto onAnswer = [this, onChoice = std::move(onChoice)](int button) {
        // Follows the order of the button labels below; the two must change together.
        const Choice choice =
            std::array{Choice::RATE_SELECTED, Choice::LATER_SELECTED, Choice::NEVER_SELECTED}.at(button);
        act(choice);
        onChoice(choice);
    };
    dialogs.push_back(
        {texts.title, texts.message, {texts.rate, texts.later, texts.never}, std::move(onAnswer)});
}

void LocalRating::act(Choice choice) {
    if (choice != Choice::RATE_SELECTED) {
        record(PUT_OFF_AT, system.now());
        return;
    }
    // Recorded before the link is opened, because `openLink` may call its error handler at once.
    // The other way round, this 1 would overwrite the handler's 0.
    record(RATED, 1);
    sharing.openLink(setup.storeLink, [this] {
        system.warn("cannot open the rating page");
        record(RATED, 0);
    });
}

void LocalRating::resetConditions() {
    ledger.set(LAUNCHES, 0);
    record(COUNTING_SINCE, system.now());
}

void LocalRating::record(const std::string& key, std::int64_t value) {
    ledger.set(key, value);
    ledger.save();
}

} // namespace desktop
