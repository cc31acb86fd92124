/*
 * Works out a formula by recursive descent, computing while it reads, with no tree in between.
 * Each method handles operators of one strength and calls the next tighter one for its operands:
 * choice, comparison, sum, product and then term, which starts again at choice inside brackets.
 * They share the unread text in rest, and whatever is understood is removed from its front, so a
 * method has to leave it exactly behind its own part.
 */
#include "Formula.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;

// Looks random, but the same seed bakes the same picture every time.
double scatter(double seed) {
    // Taking off the floor keeps the result between 0 and 1 for negative noise too: -2.3 gives
    // -2.3 + 3 = 0.7.
    const double noise = std::sin(seed * 12.9898 + 78.233) * 43758.5453;
    return noise - std::floor(noise);
}

// All take two numbers so that one pointer type fits them. A missing second argument arrives as 0,
// so "min(5)" gives 0.
const std::map<std::string, double (*)(double, double)> FUNCTIONS{
    {"sin", [](double a, double) { return std::sin(a * DEGREE); }},
    {"cos", [](double a, double) { return std::cos(a * DEGREE); }},
    {"abs", [](double a, double) { return std::abs(a); }},
    {"floor", [](double a, double) { return std::floor(a); }},
    {"sqrt", [](double a, double) { return std::sqrt(a); }},
    {"rand", [](double a, double) { return scatter(a); }},
    {"min", [](double a, double b) { return std::fmin(a, b); }},
    {"max", [](double a, double b) { return std::fmax(a, b); }},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
};

class Parser {
public:
    Parser(const std::string& formula, const Variables& variables)
        : formula(formula), variables(variables), rest(formula) {}

    double whole() {
        const double value = choice();
        skipSpaces();
        // Text left over is an error, as in "2 3". Only the end result has to be finite, so "1/0"
        // fails but "1/0 > 5" gives 1.
        if (!rest.empty() || !std::isfinite(value))
            fail();
        return value;
    }

private:
    double choice() {
        const double condition = comparison();
        if (!take("?"))
            return condition;
        // Both branches are read and worked out whatever the condition, as reading is the only way
        // past them. "0 ? 1/0 : 4" still gives 4, since the infinite value is dropped.
        const double yes = choice();
        expect(":");
        const double no = choice();
        return condition != 0 ? yes : no;
    }

    double comparison() {
        const double left = sum();
        if (take("=="))
            return left == sum();
        if (take("!="))
            return left != sum();
        // Has to be tried before ">", which would match too and leave the "=" to sum().
        if (take(">="))
            return left >= sum();
        if (take(">"))
            return left > sum();
        return left;
    }

    double sum() {
        // The loop groups from the left: "10 - 3 - 2" is 7 - 2 = 5. Recursion on the right would
        // give 9.
        for (double value = product();;) {
            if (take("+"))
                value += product();
            else if (take("-"))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = term();;) {
            if (take("*"))
                value *= term();
            else if (take("/"))
                value /= term();
            else if (take("%"))
                value = std::fmod(value, term());
            else
                return value;
        }
    }

    double term() {
        if (take("-"))
            return -term();
        if (take("(")) {
            const double value = choice();
            expect(")");
            return value;
        }
        // The failed takes above have skipped the spaces, so rest starts with the token itself.
        // The cast is needed as isalpha is undefined for negative characters.
        return !rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0])) ? named() : number();
    }

    double named() {
        const std::string name(rest.substr(0, rest.find_first_of(" +-*/%()?:,=!><")));
        rest.remove_prefix(name.size());
        if (!take("("))
            return calculate(valueOf(name, variables));
        const double first = choice();
        const double second = take(",") ? choice() : 0;
        expect(")");
        if (!FUNCTIONS.contains(name))
            fail();
        return FUNCTIONS.at(name)(first, second);
    }

    double number() {
        char* end = nullptr;
        // strtod needs a terminating zero, which a string_view does not promise. It is there
        // because rest is only ever shortened at the front and so ends where formula ends.
        const double value = std::strtod(rest.data(), &end);
        if (end == rest.data())
            fail();
        rest.remove_prefix(size_t(end - rest.data()));
        return value;
    }

    void skipSpaces() {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
    }

    bool take(std::string_view token) {
        skipSpaces();
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token))
            fail();
    }

    [[noreturn]] void fail() const { throw std::runtime_error("cannot work out \"" + formula + '"'); }

    const std::string& formula;
    const Variables& variables;
    std::string_view rest;
};

} // namespace

double calculate(const std::string& formula, const Variables& variables) {
    return Parser(formula, variables).whole();
}

} // namespace bake
