#pragma once

#include "game/gameDatas/UserData.h"
#include "platform/Store.h"

namespace zentavio {

/// Keeps the live record in the device's store. A copy that cannot be read is never written over.
class SharedObject {
public:
    static constexpr auto NAME = "UserData";

    /// What `load` found. Without a record or damage, this is a first run.
    struct Loaded {
        std::optional<UserData> record;
        bool isPreviousCopy = false;
        bool foundDamage = false;
        std::string forbiddenFile; // a copy that the player may not read; nothing is saved until a start can
    };

    SharedObject(platform::Store& store, const UserData& record) : store(store), record(record) {}

    /// The current copy, or else the previous one.
    Loaded load();
    /// Saves the whole record. The player hears of a failure once, not at every save that follows.
    void flush();
    /// If the last flush failed, tries it once more. What has changed since is not saved.
    void retryFailedFlush();

private:
    platform::Store& store;
    const UserData& record;
    std::optional<std::string> unsaved; // the text of the last flush, if that failed
    bool hasSave = false;               // the one loaded, or the last flush
    bool isForbidden = false;           // the loss message has said that nothing is saved
};

/// Tells the player if the save was damaged, missing or not theirs to read, and what took its place.
void showLossMessage(const SharedObject::Loaded& loaded);

} // namespace zentavio
