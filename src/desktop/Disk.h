#pragma once

#include <optional>
#include <string>

namespace desktop {

/// The file operations that saving is made of. They are virtual so that tests can make each of them fail.
class Disk {
public:
    virtual ~Disk() = default;
    /// Nothing when it cannot be told.
    virtual std::optional<bool> exists(const std::string& path);
    /// The file that a symbolic link stands for, made yet or not; any other path stands for itself. Nothing
    /// when the link leads where no file can be, as into a folder that is not mounted.
    virtual std::optional<std::string> follow(const std::string& path);
    virtual std::optional<std::string> read(const std::string& path);
    /// Returns once the text has reached the drive. A failure may leave part of it.
    virtual bool write(const std::string& path, const std::string& text);
    /// Gives the contents of `from` a second name. Neither may be written to afterwards.
    virtual bool duplicate(const std::string& from, const std::string& to);
    /// Replaces `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to);
    virtual bool makeFolder(const std::string& path);
    /// Returns once the renames in the folder have reached the drive.
    virtual bool syncFolder(const std::string& path);
};

} // namespace desktop
