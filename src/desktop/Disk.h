#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace desktop {

/// The largest file that saving reads. A save is a few KB; a file far larger is none of the game's, and
/// taking it in whole could use up the memory.
constexpr std::size_t LARGEST_DOCUMENT = std::size_t{1} << 20;

/// The whole of a regular file. Nothing if it cannot be read, or has more than `largest` bytes.
std::optional<std::string> readFile(const std::string& path, std::size_t largest);

/// The file operations that saving is made of. They are virtual so that tests can make each of them fail.
class Disk {
public:
    virtual ~Disk() = default;
    /// Nothing when it cannot be told.
    virtual std::optional<bool> exists(const std::string& path);
    /// The file that a symbolic link stands for, made yet or not; any other path stands for itself. Nothing
    /// when the link leads where no file can be, as into a folder that is not mounted.
    virtual std::optional<std::string> follow(const std::string& path);
    /// Nothing for a file larger than LARGEST_DOCUMENT, as for one that cannot be read.
    virtual std::optional<std::string> read(const std::string& path);
    /// True when the player may not open the file for reading.
    virtual bool isForbidden(const std::string& path);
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
