// Pictures every screen and pop-up in both languages.
// usage: zentavio_shots [PART_OF_A_SCENE_NAME [WIDTH HEIGHT]]
#include "shots/Studio.h"

#include <cstdio>
#include <filesystem>

namespace {

// An exception ends this scene alone: it is reported with the scene's name and counted by main(),
// which goes on to the next. The studio is taken by value, so no player is carried over from one
// scene or language to another.
bool play(const std::string& name, const support::Scene& scene, support::Studio studio) {
    try {
        scene(studio);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
        return false;
    }
}

} // namespace

int main(int count, char** arguments) {
    const std::string wanted = count > 1 ? arguments[1] : "";
    platform::PixelSize size{640, 1136};
    // A width without a height is ignored and the size above stays.
    if (count > 3)
        size = {std::atoi(arguments[2]), std::atoi(arguments[3])};
    const std::string folder = desktop::applicationFolder() + "/shots";
    std::filesystem::create_directories(folder);

    desktop::SdlScreen screen{size};
    int failures = 0;
    for (const auto& [name, scene] : support::scenes())
        if (name.find(wanted) != std::string::npos)
            for (const char* language : {"ko", "en"})
                failures += play(name, scene, {screen, folder, language}) ? 0 : 1;
    std::printf("The pictures are in %s\n", folder.c_str());
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
