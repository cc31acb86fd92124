#pragma once

#include <memory>

namespace desktop {

/// Owns one of SDL's objects, given the function that frees it.
template <typename T>
using SdlPointer = std::unique_ptr<T, void (*)(T*)>;

} // namespace desktop
