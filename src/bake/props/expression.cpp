/*
 * Works out a formula by recursive descent: each level of precedence is a method that reads its
 * operands through the next tighter one, from Comparison through Sum and Product to Term, and
 * brackets lead back to Comparison. The methods share `rest`, the text still to be read, and
 * shorten it from the front as they go. Blanks are not skipped, so a sum is written 1+2 without
 * spaces.
 */
#include "bake/props/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace bake::inline props {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;

class Parser {
public:
    Parser(std::string_view text, const Variables& variables) : whole(text), rest(text), variables(variables) {}

    float Whole() {
        const float value = Comparison();
        if (!rest.empty()) Fail("cannot read");
        // Division by zero is not stopped where it happens: 1/0 fails here, while min(1/0;5) has
        // already become 5.
        if (!std::isfinite(value)) Fail("no number comes of");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::invalid_argument(what + " '" + std::string(whole) + "'");
    }

    bool Take(char symbol) {
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char symbol) {
        if (!Take(symbol)) Fail(std::string("expected '") + symbol + "' in");
    }

    // Gives 1 or 0 for a comparison and does not chain: 1<2<3 leaves <3 unread, and Whole fails on
    // it.
    float Comparison() {
        const float left = Sum();
        if (Take('<')) return left < Sum();
        if (Take('>')) return left > Sum();
        if (Take('=')) return left == Sum();
        return left;
    }

    float Sum() {
        // Folds from the left, so 10-4-3 is 3 and not 9.
        for (float value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    // A remainder takes the sign of the left side: -7%3 is -1.
    float Product() {
        for (float value = Term();;) {
            if (Take('*'))
                value *= Term();
            else if (Take('/'))
                value /= Term();
            else if (Take('%'))
                value = std::fmod(value, Term());
            else
                return value;
        }
    }

    float Term() {
        // The sign binds tighter than the operators between terms, so 2*-3 and 2--3 can both be
        // read.
        if (Take('-')) return -Term();
        if (Take('(')) return LastArgument();
        // Letters have to go to Named before from_chars sees them, because it would read inf and
        // nan as numbers.
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) return Named();
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) Fail("expected a number in");
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        return value;
    }

    float LastArgument() {
        const float value = Comparison();
        Expect(')');
        return value;
    }

    float Named() {
        const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view name(rest.begin(), end);
        rest.remove_prefix(name.size());
        // Without a bracket after it a name is a variable, even if it is spelt like a function.
        if (!Take('(')) return variables.value(name);
        if (name == "min" || name == "max") {
            const float first = Comparison();
            Expect(';');
            const float second = LastArgument();
            return name == "min" ? std::min(first, second) : std::max(first, second);
        }
        const float argument = LastArgument();
        if (name == "sin") return std::sin(argument * kDegree);
        if (name == "cos") return std::cos(argument * kDegree);
        if (name == "sqrt") return std::sqrt(argument);
        if (name == "abs") return std::abs(argument);
        if (name == "floor") return std::floor(argument);
        // The cast drops the fraction, so rand(2.1) and rand(2.9) share the key 2.
        if (name == "rand") return variables.random(static_cast<int>(argument));
        Fail("unknown function in");
    }

    std::string_view whole;
    std::string_view rest;
    const Variables& variables;
};

}

float Evaluate(std::string_view expression, const Variables& variables) {
    return Parser(expression, variables).Whole();
}

}
