#pragma once

#include <string_view>

// Reports go to the score service of the OS, if it has one; nobody waits for an answer.
namespace zentavio {

void reportFieldScore(std::string_view field, int score);
void reportOveralScore(int score);

} // namespace zentavio
