#pragma once

#include "Library.h"

namespace bake {

// The picture as a plain SVG document that holds what it uses and nothing else. The same text therefore
// means the same pixels, which is all that the cache needs to know.
std::string expand(const Picture& picture, const Library& library, const fs::path& cache);

} // namespace bake
