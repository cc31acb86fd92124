#pragma once

#include "platform/Screen.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The read-only files that ship with the program. Paths start at the application directory, with or
/// without a leading slash: "/assets/instruction.xml". Everything here is safe on any thread.
class Files {
public:
    virtual ~Files() = default;
    virtual std::optional<std::string> read(const std::string& path) = 0;
    /// Decodes a PNG or JPEG file; nothing when it is missing or damaged.
    virtual std::optional<Bitmap> readImage(const std::string& path) = 0;
    /// The paths of the files in a folder, sorted.
    virtual std::vector<std::string> list(const std::string& folder) = 0;
};

} // namespace platform
