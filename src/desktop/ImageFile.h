#pragma once

#include "platform/Screen.h"

#include <optional>
#include <string>

namespace desktop {

/// Decodes a PNG or JPEG file straight into a bitmap, so that no second copy of an atlas is ever in memory.
/// Nothing when the file is damaged. Safe on any thread.
std::optional<platform::Bitmap> decodeImage(std::string_view file);
bool writePng(const std::string& path, const platform::Bitmap& bitmap);

} // namespace desktop
