/*
 * Opens share pages and other links through a separate opener program and checks later how it
 * fared. `share` turns the message into a link; `openLink` starts the opener and keeps its process
 * id in `running`. `deliver` has to be called repeatedly, since it alone collects the openers that
 * have ended and calls `onError` for those that failed. An empty link or a failed start is
 * reported at once, from within `openLink`.
 */
#include "desktop/LinkSharing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace desktop {

namespace {

using platform::Sharing;

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    constexpr std::string_view PLAIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        // `char` may be signed, and a negative value would index outside HEX. The two UTF-8 bytes
        // of "é", 0xC3 and 0xA9, become "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if (PLAIN.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', HEX[byte / 16], HEX[byte % 16]};
    }
    return encoded;
}

/// Empty when the message cannot be shared that way.
std::string linkFor(Sharing::Service service, const Sharing::Message& message) {
    const std::string body = percentEncoded(message.body);
    switch (service) {
    case Sharing::Service::Twitter:
        return "https://twitter.com/intent/tweet?text=" + body;
    case Sharing::Service::Facebook:
        return message.link.empty()
                   ? ""
                   : "https://www.facebook.com/sharer/sharer.php?u=" + percentEncoded(message.link);
    case Sharing::Service::Sms:
        return "sms:?body=" + body;
    case Sharing::Service::Email:
        return "mailto:?subject=" + percentEncoded(message.subject) + "&body=" + body;
    case Sharing::Service::GooglePlus: // has closed down
        break;
    }
    return "";
}

/// The program gets none of the game's files, nor its process group: Ctrl-C must not end the browser.
std::optional<pid_t> startApart(std::string program, std::string argument) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    // The argument list takes writable `char*`, hence the parameters by value. The null ends the
    // list.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional{process} : std::nullopt;
}

} // namespace

void LinkSharing::share(Service service, const Message& message, std::function<void()> onError) {
    openLink(linkFor(service, message), std::move(onError));
}

void LinkSharing::openLink(const std::string& link, std::function<void()> onError) {
    if (const auto process = link.empty() ? std::nullopt : startApart(opener, link))
        running.push_back({*process, std::move(onError)});
    else if (onError)
        onError();
}

void LinkSharing::deliver() {
    // The list is emptied first, since an `onError` may call `openLink` and so add to `running`
    // during the loop. Openers still at work are put back.
    for (Opening& opening : std::exchange(running, {})) {
        int status = 0;
        // 0 means still running. Otherwise the entry is dropped, and a child that has ended is
        // thereby reaped instead of staying a zombie. A non-zero status is a failing exit code or
        // a signal.
        if (waitpid(opening.process, &status, WNOHANG) == 0)
            running.push_back(std::move(opening));
        else if (status != 0 && opening.onError)
            opening.onError();
    }
}

} // namespace desktop
