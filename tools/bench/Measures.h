#pragma once

#include <string>
#include <vector>

// Each part of the benchmark is a process of its own, which prints its figures for main.cpp to gather.
namespace bench {

/// On a clock that all processes share.
double milliseconds();
double cpuMilliseconds();
/// A line of /proc/self/status, such as "VmHWM", in megabytes.
double memory(const std::string& kind);
double percentile(std::vector<double> values, double share);
/// `where` names the place of a worst case.
void report(const std::string& figure, double value, const std::string& where = "-");

/// The real program's start, and its cost while nothing happens. `launchedAt` is by `milliseconds`.
void measureStartUp(double launchedAt, bool alsoAtRest);
/// Frames, set-up times and memory, over all screens and games.
void measurePlay();

} // namespace bench
