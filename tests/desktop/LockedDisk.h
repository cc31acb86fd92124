#pragma once

#include "desktop/Disk.h"

namespace desktop {

/// A disk on which the player may not read one file, as if it belonged to another account. Root may read
/// anything, and the tests may run as root.
struct LockedDisk : Disk {
    explicit LockedDisk(std::string locked) : locked{std::move(locked)} {}

    std::optional<std::string> read(const std::string& path) override {
        return isForbidden(path) ? std::nullopt : Disk::read(path);
    }
    bool isForbidden(const std::string& path) override { return path == locked; }

    std::string locked;
};

} // namespace desktop
