/*
 * Backs a test device with a screen that draws nothing, asset files that can be hidden or
 * replaced, and a set of services that depends on the chosen OS. Surfaces ignore their updates,
 * while presented frames are counted and the last is kept for tests to look at.
 */
#include "support/TestDevice.h"

namespace support {
namespace {

struct FakeSurface : platform::Surface {
    void update(int, int, const platform::Bitmap&, const platform::PixelRect&) override {}
};

} // namespace

std::shared_ptr<platform::Surface> FakeScreen::createSurface(const platform::Bitmap&) {
    return std::make_shared<FakeSurface>();
}

void FakeScreen::present(const std::vector<platform::Batch>& batches) {
    ++presented;
    lastFrame = batches;
}

std::optional<std::string> TestFiles::read(const std::string& path) {
    // Looked up before the missing names, so a replaced text is read even when its file name is in
    // `missing`.
    if (replaced.contains(path))
        return replaced[path];
    return isMissing(path) ? std::nullopt : real.read(path);
}

std::optional<platform::Bitmap> TestFiles::readImage(const std::string& path) {
    // Shared by all devices of the process. The first read passes on the decoded bitmap; later
    // ones build one from the size alone. Missing names are checked first, or a size remembered by
    // another test would bring the picture back.
    static std::map<std::string, platform::PixelSize> sizes;
    if (isMissing(path))
        return {};
    if (sizes.contains(path))
        return platform::Bitmap{sizes[path]};
    std::optional<platform::Bitmap> bitmap = real.readImage(path);
    if (bitmap)
        sizes[path] = bitmap->size;
    return bitmap;
}

std::vector<std::string> TestFiles::list(const std::string& folder) {
    std::vector<std::string> paths = real.list(folder);
    std::erase_if(paths, [this](const std::string& path) { return isMissing(path); });
    return paths;
}

TestDevice::TestDevice(const DeviceSetup& setup)
    : services{system,
               setup.screen ? *setup.screen : screen,
               setup.audio ? *setup.audio : audio,
               setup.files ? *setup.files : files,
               store,
               dialogs} {
    system.os = setup.os;
    system.localeName = setup.locale;
    system.seed = setup.seed;
    system.isOnline = setup.isOnline;
    // "Windows" stops here without games, rating or sharing; "Linux" gets these three but no
    // categoryScores, and "iPhone OS" gets all four.
    if (setup.os == "Windows" && !setup.hasEveryService)
        return;
    services.games = &games;
    services.rating = &rating;
    services.sharing = &sharing;
    if (setup.os == "iPhone OS" || setup.hasEveryService)
        services.categoryScores = &categoryScores;
}

} // namespace support
