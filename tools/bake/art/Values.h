#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces every {...} in the text, innermost first. content/art/README.md lists the forms.
std::string substitute(std::string text, const Variables& variables);

const std::string& valueOf(std::string_view name, const Variables& variables);
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(const std::string& text);
std::string toText(double number);

} // namespace bake
