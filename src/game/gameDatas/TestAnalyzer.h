#pragma once

#include "engine/assets/AssetStore.h"
#include "game/Namespace.h"
#include "game/events/Signals.h"

namespace zentavio {

/// Writes three lines about the five saved field results: the two best, the weakest, and some advice.
class TestAnalyzer : public Owner {
public:
    static constexpr auto ANALYZE_COMPLETE = "analyzeComplete";

    explicit TestAnalyzer(const Owner& outer) { endWith(outer); }

    /// The lines come later, and not at all if the file with their texts fails to load.
    void getResult();

    /// "analyzeComplete", with the lines.
    MessageSignal signal;

private:
    AssetStore texts;
};

} // namespace zentavio
