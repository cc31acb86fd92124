/*
 * Warns of a character that a font lacks, quoting it as UTF-8.
 */
#include "engine/text/Font.h"

#include "engine/Services.h"
#include "engine/core/Utf8.h"

namespace engine {

void Font::warnOfMissing(char32_t character) {
    warn("a font has no \"" + encodeUtf8({&character, 1}) + "\"");
}

} // namespace engine
