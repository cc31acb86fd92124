/*
 * Declares a rating prompt that runs on the game's own dialogs, link sharing and a stored ledger.
 * `create` has to supply the limits and the store link before the conditions are asked for.
 */
#pragma once

#include "desktop/Ledger.h"
#include "platform/Dialogs.h"
#include "platform/Rating.h"
#include "platform/Sharing.h"

namespace desktop {

/// The conditions are met once enough launches and days have gone by since they were last reset.
class LocalRating : public platform::Rating {
public:
    LocalRating(platform::System& system, platform::Store& store, platform::Dialogs& dialogs,
                platform::Sharing& sharing);

    void create(const Setup& newSetup) override { setup = newSetup; }
    void noteLaunch() override;
    bool areConditionsMet() const override;
    bool isVersionRated() const override;
    void showPrompt(const Texts& texts, std::function<void(Choice)> onChoice) override;
    void resetConditions() override;

private:
    bool haveDaysPassed(const std::string& since, int days) const;
    void act(Choice choice);
    void record(const std::string& key, std::int64_t value);

    // Borrowed, not owned: these have to outlive this object, and it has to outlive the callbacks
    // that capture it.
    platform::System& system;
    platform::Dialogs& dialogs;
    platform::Sharing& sharing;
    Ledger ledger;
    Setup setup;
};

} // namespace desktop
