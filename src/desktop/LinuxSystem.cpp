/*
 * Answers the game's questions about the machine from SDL, the environment and the system clocks.
 * Background work goes to `workers`, and `quit` ends nothing itself: it only leaves a code in
 * `exitCode`.
 */
#include "desktop/LinuxSystem.h"

#include <SDL_platform.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace desktop {

std::string LinuxSystem::osName() const {
    return SDL_GetPlatform();
}

std::string LinuxSystem::locale() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        std::string name = value ? value : ""; // such as "ko_KR.UTF-8", "de_DE@euro" or "ko_KR:en"
        // Keeps the first language without its encoding or variant, so "ko_KR.UTF-8" ends up as
        // "ko-KR". "C.UTF-8" is cut to "C", which ends the search with the default; an empty value
        // moves on to the next variable.
        name = name.substr(0, name.find_first_of(":.@"));
        if (name == "C" || name == "POSIX")
            break;
        std::ranges::replace(name, '_', '-');
        if (!name.empty())
            return name;
    }
    return "en-US";
}

platform::Date LinuxSystem::now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t LinuxSystem::uptime() const {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time); // the steady clock would stand still while the machine sleeps
    // In milliseconds: 12 s and 345,678,901 ns give 12,345.
    return std::int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

std::uint64_t LinuxSystem::randomSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>{}(source);
}

void LinuxSystem::runInBackground(std::function<void()> work, std::function<void()> done) {
    workers.add(std::move(work), std::move(done));
}

void LinuxSystem::warn(const std::string& message) {
    std::fprintf(stderr, "zentavio: %s\n", message.c_str());
}

void LinuxSystem::quit(int code) {
    // The first non-zero code stays: 0 then 3 gives 3, and so does 3 then 4.
    if (exitCode.value_or(0) == 0) // a failure is not hidden by a later, ordinary quit
        exitCode = code;
}

} // namespace desktop
