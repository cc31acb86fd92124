#pragma once

#include "desktop/Workers.h"
#include "platform/System.h"

#include <optional>

namespace desktop {

class LinuxSystem : public platform::System {
public:
    std::string osName() const override;
    std::string locale() const override;
    platform::Date now() const override;
    std::int64_t uptime() const override;
    std::uint64_t randomSeed() override;
    /// Nothing on the desktop needs the network, so its absence must not keep the player out.
    bool isNetworkConnected() const override { return true; }
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    /// Safe on any thread.
    void warn(const std::string& message) override;
    void quit(int code) override;

    Workers workers;
    std::optional<int> exitCode; // set once the program is to end
};

} // namespace desktop
