#pragma once

#include <string>

namespace platform {

/// Named documents that outlive the program. The store knows nothing of what they say.
class Store {
public:
    enum class Copy { Current, Previous };
    /// A copy that is Forbidden is there, but the player may not read it. It is no damage, so it stays where
    /// it is, and no write of the document succeeds while the program runs: it would go over that copy.
    enum class Status { Found, Missing, Unreadable, Forbidden };
    struct Document {
        Status status = Status::Missing;
        std::string text;
        std::string place; // of a Forbidden copy: the file the player must make theirs again
    };

    virtual ~Store() = default;
    virtual Document read(const std::string& name, Copy copy) = 0;
    /// All or nothing. The current copy, if there is one, becomes the previous copy.
    virtual bool write(const std::string& name, const std::string& text) = 0;
    /// Moves a damaged copy to where nothing will ever overwrite it; it then reads as missing. While it
    /// cannot be moved, every write of the document tries again, and fails.
    virtual void setAside(const std::string& name, Copy copy) = 0;
};

} // namespace platform
