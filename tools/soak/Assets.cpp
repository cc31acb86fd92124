/*
 * Checks how the app copes when one asset is missing or cut to half its length. It builds a
 * temporary folder of links to the real assets, spoils one file there, plays through the menus and
 * the games that may use it, and puts the link back before the next file. Warnings from the runs
 * with a missing file are counted. Runs with a shortened file are played too, but their warnings
 * are not.
 */
#include "desktop/SdlAudio.h"
#include "game/miniGames/GameRegistry.h"
#include "soak/Soak.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace support {
namespace {

namespace fs = std::filesystem;

/// A copy of the application folder that is made of links, so that one file at a time can be spoilt.
class Installation {
public:
    Installation() {
        for (const fs::path& file : files) {
            fs::create_directories((root / file).parent_path());
            restore(file);
        }
    }
    // A copy would remove the same folder a second time, while the first was still using it.
    Installation(const Installation&) = delete;
    ~Installation() { fs::remove_all(root); }

    void remove(const fs::path& file) const { fs::remove(root / file); }
    // The link is replaced by a real copy first, since resizing through the link would shorten the
    // original. The copy takes over the original's permissions, hence the added right to write.
    void cutShort(const fs::path& file) const {
        remove(file);
        fs::copy_file(source / file, root / file);
        fs::permissions(root / file, fs::perms::owner_write, fs::perm_options::add);
        fs::resize_file(root / file, fs::file_size(root / file) / 2);
    }
    // A link cannot be created over an existing file. Removing does no harm when nothing is there,
    // as in the constructor.
    void restore(const fs::path& file) const {
        remove(file);
        fs::create_symlink(source / file, root / file);
    }

    // The order of these members matters: listAssets() reads `source` while `files` is being
    // initialised.
    const fs::path source = desktop::applicationFolder();
    const fs::path root = fs::temp_directory_path() / ("zentavio-soak-" + std::to_string(getpid()));
    const std::vector<fs::path> files = listAssets();

private:
    std::vector<fs::path> listAssets() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator{source / "assets/"})
            if (entry.is_regular_file() && entry.path().parent_path().filename() != "licences")
                found.push_back(entry.path().lexically_relative(source));
        // Directory order is unspecified. Sorting gives an index the same file in each run, so
        // runs with different `first` values share the work without overlap.
        std::ranges::sort(found);
        return found;
    }
};

// Files lying directly in assets or extSounds belong to a game by the start of their name or by
// its list of extra sounds. A file in any other folder may be used by all games.
bool mayUse(const GameEntry& game, const fs::path& file) {
    const std::string name = file.stem();
    const fs::path folder = file.parent_path().filename();
    const bool isShared = folder != "assets" && folder != "extSounds";
    return isShared || name.starts_with(game.id) || std::ranges::count(game.extraSounds, name) > 0;
}

/// Returns the app's warnings.
std::vector<std::string> play(const Installation& installation, platform::Audio& audio,
                              const fs::path& spoilt) {
    desktop::SdlFiles files{installation.root};
    Player player{Player::NotStarted{}, {.audio = &audio, .files = &files}};
    player.expectsWarnings = true;
    // The app may refuse to start without the file, but then it must end with an exit code other
    // than 0.
    if (player.startApp().hasQuit()) {
        require(player.device.system.exitCode != 0, "a failed start ended as a success");
        return player.device.system.warnings;
    }
    visitMenus(player);
    for (const GameEntry& game : gameRegistry())
        if (mayUse(game, spoilt))
            player.openGame(game.id).wait(7s).tap(Point{300, 700}).wait(1s);
    return player.device.system.warnings;
}

} // namespace

void soakAssets(int first, int stride) {
    const Installation installation;
    FakeSystem system;
    desktop::SdlAudio audio{installation.root, system, 1min};
    audio.open();
    int tried = 0, named = 0;
    // With `first` 1 and `stride` 4 this takes the files 1, 5, 9 and so on.
    for (std::size_t i = first; i < installation.files.size(); i += stride, ++tried) {
        const fs::path& file = installation.files[i];
        std::printf("%s\n", file.c_str());
        std::fflush(stdout);
        installation.remove(file);
        named += play(installation, audio, file).empty() ? 0 : 1;
        installation.cutShort(file);
        play(installation, audio, file);
        installation.restore(file);
    }
    std::printf("%d files missing and cut short; the run needed %d of them, and said so\n", tried, named);
}

} // namespace support
