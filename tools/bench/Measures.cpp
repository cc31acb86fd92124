/*
 * Reads the clocks and the memory of the process, and prints each figure as a line of name, value
 * and place.
 */
#include "Measures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace bench {

double milliseconds() {
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now().time_since_epoch()}
        .count();
}

double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// "VmHWM:   20480 kB" gives 20, as stod skips the blanks and stops at the unit. An unknown kind
// gives 0.
double memory(const std::string& kind) {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(kind + ":"))
            return std::stod(line.substr(kind.size() + 1)) / 1024;
    return 0;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Rounds down to a real reading: a share of 0.99 among 600 values takes index 593.
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

void report(const std::string& figure, double value, const std::string& where) {
    std::printf("%s %f %s\n", figure.c_str(), value, where.c_str());
}

} // namespace bench
