#pragma once

#include <string>

namespace engine {

/// The nearest multiple of `interval`; halves round up.
double roundTo(double value, double interval);
int roundHalfUp(double value);
/// 1234567 gives "1,234,567".
std::string withCommas(long long value);

} // namespace engine
