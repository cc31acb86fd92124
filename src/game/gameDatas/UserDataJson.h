#pragma once

#include "game/gameDatas/UserData.h"

namespace zentavio {

std::string toJson(const UserData& record);
/// A missing field takes its default, and a count is held between 0 and what can safely be added to.
/// Nothing when the text is no record, or a field holds the wrong kind of value.
std::optional<UserData> userDataFromJson(const std::string& text);

} // namespace zentavio
