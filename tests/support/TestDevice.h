#pragma once

#include "desktop/SdlFiles.h"
#include "support/FakeServices.h"

#include <set>

namespace support {

/// Shows nothing, and remembers the last frame.
struct FakeScreen : platform::Screen {
    platform::PixelSize size() const override { return pixels; }
    std::shared_ptr<platform::Surface> createSurface(const platform::Bitmap& bitmap) override;
    void present(const std::vector<platform::Batch>& batches) override;

    platform::PixelSize pixels{640, 1136};
    int presented = 0;
    std::vector<platform::Batch> lastFrame;
};

/// The baked assets. Each picture is decoded once a process, and only its size is kept.
class TestFiles : public platform::Files {
public:
    std::optional<std::string> read(const std::string& path) override;
    std::optional<platform::Bitmap> readImage(const std::string& path) override;
    std::vector<std::string> list(const std::string& folder) override;

    /// File names, without their folders, that are to be missing.
    std::set<std::string> missing;
    /// Texts to be read in place of the real ones, by path.
    std::map<std::string, std::string> replaced;

private:
    bool isMissing(const std::string& path) const {
        return missing.contains(path.substr(path.rfind('/') + 1));
    }

    desktop::SdlFiles real{desktop::applicationFolder()};
};

struct DeviceSetup {
    std::string os = "Linux";     // "iPhone OS" and "Windows" give the other two kinds, with their services
    bool hasEveryService = false; // also those that are foreign to the OS
    std::string locale = "en-US";
    std::uint64_t seed = 1;
    bool isOnline = true;
    // Real ones in place of the stand-ins, for the tools.
    platform::Screen* screen = nullptr;
    platform::Audio* audio = nullptr;
    platform::Files* files = nullptr;
};

/// A device without a window, whose time passes only when it is told to.
class TestDevice {
public:
    explicit TestDevice(const DeviceSetup& setup = {});

    FakeSystem system;
    FakeScreen screen;
    TestFiles files;
    FakeAudio audio{system, files};
    FakeStore store;
    platform::Dialogs dialogs;
    FakeGames games{system};
    FakeCategoryScores categoryScores;
    FakeRating rating{dialogs};
    FakeSharing sharing;
    platform::Device services;
};

} // namespace support
