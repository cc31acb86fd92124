// Writes the games' puzzle tables. The same code always writes the same tables.
// usage: zentavio_puzzles FOLDER [TABLE]
#include "puzzles/Tables.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

constexpr std::uint64_t SEED = 1;

// Runs the generator before opening the file, so a generator that throws leaves an existing table
// as it was.
bool write(const std::string& path, const puzzles::Generator& generate) {
    puzzles::Random random{SEED};
    const std::string text = generate(random);
    std::ofstream file{path};
    // The flush sends the text out before the stream is tested, so that a full disk is noticed
    // too.
    file << text << std::flush;
    std::printf("%s %s\n", file ? "Wrote" : "Could not write", path.c_str());
    return file.good();
}

} // namespace

int main(int count, char** arguments) {
    if (count < 2 || (count > 2 && !puzzles::generators().contains(arguments[2]))) {
        std::fputs("usage: zentavio_puzzles FOLDER [TABLE], where the tables are:\n", stderr);
        for (const auto& [name, generate] : puzzles::generators())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return EXIT_FAILURE;
    }
    // Without a TABLE every generator runs, and arguments[2] is not looked at. The first file that
    // cannot be written ends the run, and those before it stay.
    for (const auto& [name, generate] : puzzles::generators())
        if ((count == 2 || name == arguments[2]) && !write(arguments[1] + ("/" + name + ".json"), generate))
            return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
