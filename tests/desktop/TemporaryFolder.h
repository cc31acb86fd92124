/*
 * Gives a test a folder of its own under the system's temporary one, with short ways to write and
 * read files in it, and removes it with all its contents at the end.
 */
#pragma once

#include "desktop/Disk.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace desktop {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the X's in `path` itself, so afterwards it holds the real name.
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make " + path);
    }
    // A copy would delete the same folder a second time, perhaps while the other is in use.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& name) const { return path + "/" + name; }
    void put(const std::string& name, const std::string& text) const { Disk{}.write(*this / name, text); }
    // A missing file and an empty one both give "".
    std::string get(const std::string& name) const { return Disk{}.read(*this / name).value_or(""); }

    std::string path = std::filesystem::temp_directory_path() / "zentavio-XXXXXX";
};

} // namespace desktop
