#pragma once

#include <functional>
#include <string>

namespace platform {

/// Hands links and texts to other programs. `onError` runs when the other program cannot be started:
/// at once, or between two later frames.
class Sharing {
public:
    enum class Service { Twitter, Facebook, GooglePlus, Sms, Email };
    struct Message {
        std::string subject, body;
        std::string link; // the app's page, for a service that takes no text
    };

    virtual ~Sharing() = default;
    virtual void share(Service service, const Message& message, std::function<void()> onError) = 0;
    virtual void openLink(const std::string& link, std::function<void()> onError) = 0;
};

} // namespace platform
