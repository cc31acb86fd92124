#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text. A broken sequence becomes a question mark.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

inline int characterCount(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

} // namespace engine
