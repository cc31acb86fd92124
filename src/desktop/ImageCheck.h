#pragma once

#include <string_view>

namespace desktop {

/// Whether the bytes are a complete PNG or JPEG file. The decoders are no judges of that: one complains on
/// the error stream, and the other fills what is missing with grey.
bool isWholeImage(std::string_view file);

} // namespace desktop
