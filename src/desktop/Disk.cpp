/*
 * Does the file work of saving with POSIX and std::filesystem calls, and reports failures as false
 * or an empty optional. The methods share no state, so the order that makes a save durable is up
 * to the caller: write a temporary file, rename it into place, then sync the folder.
 */
#include "desktop/Disk.h"

#include "desktop/Descriptor.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace desktop {

namespace fs = std::filesystem;

std::optional<bool> Disk::exists(const std::string& path) {
    struct stat status {};
    // lstat looks at a link itself, so one that leads nowhere still counts as existing.
    if (lstat(path.c_str(), &status) == 0)
        return true;
    // ENOTDIR means that a parent in the path is a file. Other errors, such as a closed folder,
    // leave the question open.
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    return std::nullopt;
}

std::optional<std::string> Disk::follow(const std::string& path) {
    constexpr int MOST_LINKS = 40; // they may form a ring
    std::error_code error;
    fs::path end = path;
    // A relative target counts from the link's own folder; an absolute one replaces the whole
    // path.
    for (int links = 0; links < MOST_LINKS && fs::is_symlink(end, error); ++links)
        end = end.parent_path() / fs::read_symlink(end, error);
    if (end == path || fs::is_regular_file(end, error))
        return end;
    // A target that does not exist yet is accepted only in an existing folder. If its existence
    // cannot be told, it counts as taken and the link is refused.
    const bool isVacant = !exists(end).value_or(true) && fs::is_directory(end.parent_path(), error);
    return isVacant ? std::optional{end.string()} : std::nullopt;
}

std::optional<std::string> readFile(const std::string& path, std::size_t largest) {
    const Descriptor file{path, O_RDONLY};
    struct stat status {};
    if (!file.isOpen() || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > largest)
        return std::nullopt;
    std::string text(status.st_size, '\0');
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::read(file.number, text.data() + done, text.size() - done);
        // One call may return fewer bytes than asked for, hence the loop. Zero here means that the
        // file shrank after fstat.
        if (count <= 0)
            return std::nullopt;
        done += count;
    }
    return text;
}

std::optional<std::string> Disk::read(const std::string& path) {
    return readFile(path, LARGEST_DOCUMENT);
}

bool Disk::isForbidden(const std::string& path) {
    return access(path.c_str(), R_OK) != 0 && errno == EACCES;
}

bool Disk::write(const std::string& path, const std::string& text) {
    // An existing file is emptied at once, so a text worth keeping must not be under this name.
    const Descriptor file{path, O_WRONLY | O_CREAT | O_TRUNC};
    if (!file.isOpen())
        return false;
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::write(file.number, text.data() + done, text.size() - done);
        if (count <= 0)
            return false;
        done += count;
    }
    return fsync(file.number) == 0;
}

bool Disk::duplicate(const std::string& from, const std::string& to) {
    // link() refuses a name in use. A leftover must be removed, not overwritten, as it may share
    // its contents with another name.
    if (unlink(to.c_str()) != 0 && errno != ENOENT)
        return false;
    if (link(from.c_str(), to.c_str()) == 0)
        return true;
    const auto text = read(from); // not every file system has links
    return text && write(to, *text);
}

bool Disk::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Disk::makeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool Disk::syncFolder(const std::string& path) {
    const Descriptor folder{path, O_RDONLY | O_DIRECTORY};
    // Some file systems cannot sync a folder, and need not.
    return folder.isOpen() && (fsync(folder.number) == 0 || errno == EINVAL);
}

} // namespace desktop
