/*
 * Evaluates a short sum while reading it, without building a tree. Whole starts at Comparison,
 * which calls down through Sum and Product to Factor, and brackets lead back up to Comparison. The
 * methods share the unread text and a flag that a mistake clears; parsing then runs on, and Whole
 * alone decides whether the value counts.
 */
#include "bake/models/recipe/Expression.h"

#include <charconv>

#include "engine/math/Scalar.h"

namespace Bake {

namespace {

/// Recursive descent, from the loosest operators to the tightest.
class Parser {
public:
    Parser(std::string_view text, const std::function<float()>& random) : rest(text), random(random) {}

    std::optional<float> Whole() {
        const float value = Comparison();
        SkipSpaces();
        // Text left over, as in "2 cm", makes it no sum, and so does an endless or undefined
        // result such as 1/0 or sqrt(-1).
        return isWellFormed && rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    // Gives 1 or 0 for a comparison. There is one at most per bracket: "1<2<3" leaves "<3" unread
    // and so fails.
    float Comparison() {
        const float left = Sum();
        if (Take("<")) return left < Sum();
        if (Take(">")) return left > Sum();
        return Take("=") ? left == Sum() : left;
    }

    float Sum() {
        // Looping instead of recursing groups from the left: 10-4-3 is 3, not 9.
        for (float value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Take("*"))
                value *= Factor();
            else if (Take("/"))
                value /= Factor();
            else if (Take("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    float Factor() {
        // A sign may follow an operator, so "3--2", which arises when a negative parameter is
        // pasted in, gives 5.
        if (Take("-")) return -Factor();
        if (Take("(")) return Bracketed();
        // The bracket is part of the token, because Bracketed expects it to be taken already; "sin
        // (30)" is therefore refused.
        if (Take("sin(")) return std::sin(Radians(Bracketed()));
        if (Take("cos(")) return std::cos(Radians(Bracketed()));
        if (Take("abs(")) return std::abs(Bracketed());
        if (Take("sqrt(")) return std::sqrt(Bracketed());
        return Take("rand()") ? random() : Number();
    }

    float Bracketed() {
        const float value = Comparison();
        isWellFormed &= Take(")");
        return value;
    }

    float Number() {
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        isWellFormed &= error == std::errc{};
        // If no number stands here, the end equals the start and nothing is removed.
        rest.remove_prefix(end - rest.data());
        return value;
    }

    bool Take(std::string_view token) {
        SkipSpaces();
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void SkipSpaces() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }

    std::string_view rest;
    const std::function<float()>& random;
    bool isWellFormed = true;
};

}  // namespace

std::optional<float> EvaluateExpression(std::string_view text, const std::function<float()>& random) {
    return Parser(text, random).Whole();
}

}  // namespace Bake
