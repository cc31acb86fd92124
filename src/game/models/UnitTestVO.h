#pragma once

#include <string>

namespace zentavio {

/// One field's result in the last brain test.
struct UnitTestVO {
    std::string fieldName;
    int score = 0;
    int rightAnswers = 0;
    int wrongAnsweres = 0;

    bool operator==(const UnitTestVO&) const = default;
};

} // namespace zentavio
