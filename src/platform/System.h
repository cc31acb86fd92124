#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

/// Milliseconds since 1970.
using Date = std::int64_t;

/// What the program asks of the operating system.
class System {
public:
    virtual ~System() = default;
    /// "Linux", "iPhone OS", "Windows" and so on.
    virtual std::string osName() const = 0;
    /// The user's first preferred language and its region, joined by a hyphen: "ko-KR".
    virtual std::string locale() const = 0;
    /// The calendar clock, which the user can set back and forth.
    virtual Date now() const = 0;
    /// Milliseconds on a clock that only runs forward, also while the device sleeps, and that nobody sets:
    /// for how long something lasts.
    virtual std::int64_t uptime() const = 0;
    virtual std::uint64_t randomSeed() = 0;
    virtual bool isNetworkConnected() const = 0;
    /// Runs `work`, perhaps on another thread, and afterwards `done` on the frame thread, between frames.
    /// Both are destroyed on the frame thread.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;
    /// One line for whoever reads the error stream.
    virtual void warn(const std::string& message) = 0;
    /// Ends the program once the current frame is over.
    virtual void quit(int exitCode) = 0;
};

} // namespace platform
