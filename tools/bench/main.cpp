// Measures the game beside a bare window, and prints each figure with its limit. With -v, every reading too.
#include "Measures.h"
#include "desktop/SdlFiles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

constexpr int STARTS = 7; // of each program; the median counts

// Runs the measuring programs one at a time and keeps every reading under the name of its figure.
// Several starts or places add to the same list, from which `worst` and `median` choose.
class Readings {
public:
    explicit Readings(bool isVerbose) : isVerbose(isVerbose) {}

    /// Runs a program of this folder, with the time of its launch as its last argument.
    void gatherFrom(const std::string& program, const std::string& part = "") {
        // The time is taken just before the launch, so the start figures include the shell and the
        // loading of the program. The quotes allow for spaces in the folder's name.
        const std::string command = "exec '" + desktop::applicationFolder() + "/" + program + "' " + part +
                                    " " + std::to_string(bench::milliseconds());
        FILE* output = popen(command.c_str(), "r");
        std::array<char, 64> figure{}, where{};
        // A width of 63 leaves room for the closing null in arrays of 64. Reading stops at the end
        // of the output, or at the first line of another form.
        for (double value = 0;
             output && std::fscanf(output, "%63s %lf %63s", figure.data(), &value, where.data()) == 3;) {
            byFigure[figure.data()].emplace_back(value, where.data());
            if (isVerbose)
                std::printf("%-14s %9.2f  %s\n", figure.data(), value, where.data());
        }
        // pclose waits for the program and returns its status. A failure throws, so no table is
        // printed from half the readings.
        if (!output || pclose(output) != 0)
            throw std::runtime_error{command + " failed"};
    }

    using Reading = std::pair<double, std::string>;
    // Pairs compare by value first, so the highest reading brings the name of its place along. A
    // figure that was never printed makes `at` throw.
    Reading worst(const std::string& figure) const { return std::ranges::max(byFigure.at(figure)); }
    Reading median(const std::string& figure) const {
        std::vector<Reading> all = byFigure.at(figure);
        std::ranges::sort(all);
        // Seven readings give the fourth smallest. An even number gives the upper of the middle
        // two: eight give the fifth.
        return all[all.size() / 2];
    }

private:
    bool isVerbose;
    std::map<std::string, std::vector<Reading>> byFigure;
};

void printRow(const char* figure, const char* unit, const Readings::Reading& reading, double limit) {
    const auto& [value, where] = reading;
    std::printf("%-34s %8.2f %8.2f %-3s %-5s %s\n", figure, value, limit, unit,
                value <= limit ? "ok" : "MISS", where == "-" ? "" : where.c_str());
}

void printTable(const Readings& readings) {
    const double start = readings.median("bareStart").first;
    const double scene = readings.median("bareScene").first;
    const double memory = readings.median("bareMemory").first;
    std::printf("The bare window shows after %.0f ms, takes %.0f MB, and draws its scene in %.2f ms.\n\n",
                start, memory, scene);
    std::printf("%-34s %8s %8s\n", "", "measured", "limit");
    // The time limits scale with the bare window on the same machine: if that starts in 200 ms,
    // the first picture may take 250 ms and the title 400 ms.
    printRow("start to the first picture", "ms", readings.median("firstPicture"), 1.25 * start);
    printRow("start to the title", "ms", readings.median("title"), 2 * start);
    printRow("a game's set-up", "ms", readings.worst("setUp"), 0.5 * start);
    printRow("whole frame, 99th percentile", "ms", readings.worst("frame"), 2 * scene);
    printRow("our own work in a frame", "ms", readings.worst("ownWork"), 0.2 * scene);
    printRow("draw calls in a frame", "", readings.worst("drawCalls"), 20);
    printRow("peak memory", "MB", readings.worst("memory"), memory + 80);
    printRow("growth from round 30 to 200", "MB", readings.worst("growth"), 1);
    printRow("CPU on a still screen", "%", readings.worst("stillCpu"), 2);
    printRow("CPU in the background", "%", readings.worst("backgroundCpu"), 0.5);
}

void runAll(bool isVerbose) {
    Readings readings{isVerbose};
    readings.gatherFrom("zentavio_bench", "rest"); // also makes the save, and warms the caches
    // The two programs take turns, so a slow spell of the machine falls on both. The "rest" run
    // above has already given one reading of each start figure, so the game has eight to the bare
    // window's seven.
    for (int i = 0; i < STARTS; ++i) {
        readings.gatherFrom("zentavio_bare");
        readings.gatherFrom("zentavio_bench", "start");
    }
    readings.gatherFrom("zentavio_bench", "play");
    printTable(readings);
}

} // namespace

// The same program is both the gatherer and its parts. gatherFrom passes a part and a launch time,
// which makes `count` 3; fewer arguments mean a run by hand, which starts all the parts. Any part
// other than "play" measures the start, and only "rest" goes on to the samples at rest.
int main(int count, char** arguments) try {
    const std::string part = count > 1 ? arguments[1] : "";
    if (count < 3)
        runAll(part == "-v");
    else if (part == "play")
        bench::measurePlay();
    else
        bench::measureStartUp(std::stod(arguments[2]), part == "rest");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
