#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/core/Signal.h"
#include "game/Namespace.h"

namespace zentavio {

/// Writes three lines about the five saved field results: the two best, the weakest, and some advice.
class TestAnalyzer : public Owner {
public:
    explicit TestAnalyzer(const Owner& outer) { endWith(outer); }

    /// The lines come later, and not at all if the file with their texts fails to load.
    void getResult();

    Signal<const std::vector<std::string>&> analyzeComplete;

private:
    AssetStore texts;
};

} // namespace zentavio
