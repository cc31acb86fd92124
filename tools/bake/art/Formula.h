#pragma once

#include "Values.h"

namespace bake {

// Works out arithmetic such as "w/2 + 10*sin(turn)". Angles are in degrees; a comparison gives 0 or 1.
double calculate(const std::string& formula, const Variables& variables = {});

} // namespace bake
