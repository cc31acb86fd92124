/*
 * Replaces {...} forms in a text by values worked out from variables. The innermost form is
 * evaluated first and its result put back as text, so it can become part of the form around it.
 * The separator inside a form decides whether it is a choice by language, a choice by frame or a
 * glide between keys; without one it is a variable or a formula.
 */
#include "Values.h"

#include "Formula.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

std::string forLanguage(const std::vector<std::string>& choices, const Variables& variables) {
    if (!variables.contains("lang"))
        throw std::runtime_error("{Korean|English} needs {lang} in the picture's name");
    // Any language but "ko" gets the last choice.
    return valueOf("lang", variables) == "ko" ? choices.front() : choices.back();
}

std::string forFrame(const std::vector<std::string>& keys, const Variables& variables) {
    // Frames count from 0, and those past the end keep the last key: frame 5 of "a;b;c" gives c.
    return keys[std::min(std::stoul(valueOf("frame", variables)), keys.size() - 1)];
}

double glide(const std::vector<std::string>& keys, const Variables& variables) {
    const double position = calculate("t", variables) * double(keys.size() - 1);
    // For "0~10~4" at t 0.75 the position is 1.5, halfway from 10 to 4, which gives 7. The limit
    // lets t 1 end on the last key instead of reading beyond it. It needs two keys, which evaluate
    // makes sure of.
    const size_t from = std::min(size_t(position), keys.size() - 2);
    return std::lerp(calculate(keys[from], variables), calculate(keys[from + 1], variables),
                     position - double(from));
}

std::string evaluate(const std::string& form, const Variables& variables) {
    // The order matters where separators are mixed: | splits before ; and ; before ~. Texts chosen
    // by the first two are returned uncalculated, so a formula among them needs braces of its own.
    if (const auto choices = split(form, '|'); choices.size() > 1)
        return forLanguage(choices, variables);
    if (const auto keys = split(form, ';'); keys.size() > 1)
        return forFrame(keys, variables);
    if (const auto keys = split(form, '~'); keys.size() > 1)
        return toText(glide(keys, variables));
    // An exact name comes first, so a variable's value need not be a number.
    if (variables.contains(form))
        return valueOf(form, variables);
    return toText(calculate(form, variables));
}

} // namespace

std::string substitute(std::string text, const Variables& variables) {
    for (size_t close; (close = text.find('}')) != std::string::npos;) {
        // The last { before the first } opens an innermost form. With frame 2, "{a{frame}}"
        // becomes "{a2}", which the next round looks up.
        const size_t open = text.rfind('{', close);
        if (open == std::string::npos)
            throw std::runtime_error("} without { in \"" + text + '"');
        text.replace(open, close - open + 1, evaluate(text.substr(open + 1, close - open - 1), variables));
    }
    if (text.find('{') != std::string::npos)
        throw std::runtime_error("{ without } in \"" + text + '"');
    return text;
}

// The reference points into the map and lasts only as long as its entry.
const std::string& valueOf(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end())
        throw std::runtime_error("no value is named \"" + std::string(name) + '"');
    return found->second;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // There is at least one part, even for an empty text, so more than one part means that the
    // separator occurs.
    std::vector<std::string> parts(1);
    for (const char character : text) {
        if (character == separator)
            parts.emplace_back();
        else
            parts.back() += character;
    }
    return parts;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Keeps three decimals and drops trailing zeros: 12345.6789 gives 12345.679, and 2.5 stays 2.5.
std::string toText(double number) {
    char text[32];
    // Adding zero turns -0 into 0.
    std::snprintf(text, sizeof text, "%.10g", std::round(number * 1000) / 1000 + 0.0);
    return text;
}

} // namespace bake
