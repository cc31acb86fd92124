#pragma once

#include "game/gameDatas/UserData.h"
#include "platform/Store.h"

namespace zentavio {

/// Keeps the live record in the device's store. A copy that cannot be read is never written over.
class SharedObject {
public:
    static constexpr auto NAME = "UserData";

    SharedObject(platform::Store& store, const UserData& record) : store(store), record(record) {}

    /// The current copy, or else the previous one; nothing when there is no good copy.
    std::optional<UserData> load();
    /// Whether `load` met a copy that it could not read.
    bool foundDamage() const { return isDamaged; }
    /// Saves the whole record. The player hears of a failure once, not at every save that follows.
    void flush();

private:
    bool setDamageAside();

    platform::Store& store;
    const UserData& record;
    std::vector<platform::Store::Copy> inTheWay; // damaged copies that could not be moved yet
    bool isDamaged = false;
    bool isFailing = false;
};

/// Tells the player that the save was damaged, and whether an earlier copy took its place.
void showDamagedSaveMessage(bool isRecovered);

} // namespace zentavio
