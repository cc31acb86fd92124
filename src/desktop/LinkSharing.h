#pragma once

#include "platform/Sharing.h"

#include <sys/types.h>

#include <vector>

namespace desktop {

/// Shares by handing a link to the desktop's opener.
class LinkSharing : public platform::Sharing {
public:
    explicit LinkSharing(std::string opener = "xdg-open") : opener{std::move(opener)} {}

    void share(Service service, const Message& message, std::function<void()> onError) override;
    void openLink(const std::string& link, std::function<void()> onError) override;

    /// Reports the openers that have failed. It never waits: one may run for as long as the browser does.
    void deliver();
    bool isBusy() const { return !running.empty(); }

private:
    struct Opening {
        pid_t process;
        std::function<void()> onError;
    };

    std::string opener;
    std::vector<Opening> running;
};

} // namespace desktop
