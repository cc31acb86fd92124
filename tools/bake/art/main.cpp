/*
 * Turns the command line into one of two jobs on a library of art. The bake job hands every atlas
 * to bakeAtlas with the assets folder, while the view job gathers chosen pictures into one PNG
 * contact sheet and prints its path. Both work on one Library and one Renderer, which main builds
 * from ART and CACHE. An exception from either job ends in main as a line on stderr and exit
 * status 1, while wrong usage gives 2.
 */
#include "ContactSheet.h"
#include "Outputs.h"

#include <algorithm>
#include <cstdio>

using namespace bake;

namespace {

constexpr const char* USAGE = "usage: zentavio_art bake ART CACHE ASSETS\n"
                              "       zentavio_art view ART CACHE FOLDER ATLAS[/SHEET] [NAME_START...]\n";

void bakeAll(const Library& library, Renderer& renderer, const fs::path& assets) {
    for (const Atlas& atlas : library.atlases())
        bakeAtlas(atlas, renderer, assets);
    renderer.forgetUnusedSprites();
}

void view(const Library& library, Renderer& renderer, const fs::path& folder, std::string subject,
          const std::vector<std::string>& nameStarts) {
    const auto isAskedFor = [&](const Picture& picture) {
        const auto begins = [&](const std::string& start) { return picture.name.starts_with(start); };
        // The slash added to both sides makes only whole parts of a path match: "ui" takes the
        // sheets "ui" and "ui/icons", but not "uiOld".
        return (picture.sheet->name + '/').starts_with(subject + '/') &&
               (nameStarts.empty() || std::ranges::any_of(nameStarts, begins));
    };
    std::vector<Picture> pictures;
    for (const Atlas& atlas : library.atlases())
        std::ranges::copy_if(atlas.pictures, std::back_inserter(pictures), isAskedFor);
    if (pictures.empty())
        throw std::runtime_error("no such pictures in " + subject);

    // A slash left in the name would point into a subfolder, so "ui/icons" is written as
    // ui-icons.png.
    std::ranges::replace(subject, '/', '-');
    const fs::path file = folder / (subject + ".png");
    writeFile(file, contactSheet(renderer.render(pictures)).toPng());
    std::puts(file.c_str());
}

} // namespace

int main(int count, char** values) try {
    const std::vector<std::string> arguments(values + 1, values + count);
    const bool isBake = arguments.size() == 4 && arguments[0] == "bake";
    const bool isView = arguments.size() >= 5 && arguments[0] == "view";
    if (!isBake && !isView) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const Library library(arguments[1]);
    Renderer renderer(library, fs::absolute(arguments[2]));
    const fs::path target = fs::absolute(arguments[3]);
    if (isBake)
        bakeAll(library, renderer, target);
    else
        view(library, renderer, target, arguments[4], {arguments.begin() + 5, arguments.end()});
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
