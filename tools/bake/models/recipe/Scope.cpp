/*
 * Fills parameters and sums into recipe nodes, with random numbers that repeat from run to run.
 * Expand copies a node recursively, and ExpandScalar replaces the names in a text before trying it
 * as a sum. Randomness rests on the seed alone, so whoever wants other numbers has to Branch
 * first.
 */
#include "bake/models/recipe/Scope.h"

#include "bake/models/recipe/Expression.h"

namespace Bake {

namespace {

uint32_t Scramble(uint32_t bits) {
    // Without the added 1 a seed of 0 would stay 0.
    bits = (bits ^ bits >> 16) * 0x7FEB352Du + 1;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

size_t EndOfName(const std::string& text, size_t start) {
    // The unsigned char matters: std::isalnum is undefined for negative values.
    return std::find_if_not(text.begin() + start, text.end(), [](unsigned char c) { return std::isalnum(c); }) -
           text.begin();
}

}  // namespace

Scope Scope::Branch(size_t index) const {
    Scope branch = *this;
    branch.seed = Scramble(Scramble(seed) + index);
    return branch;
}

Scope Scope::Emptied() const {
    Scope empty;
    empty.seed = seed;
    return empty;
}

Yaml Scope::Expand(const Yaml& node) const {
    // Starting afresh at each call makes a node expand to the same result however often it is
    // read, as ByRepeat does in its loop.
    uint32_t state = seed;
    // Spreads the 32 bits over -1 to 1.
    return Expand(node, [&] { return (state = Scramble(state + 1)) / 2147483648.0f - 1; });
}

Yaml Scope::Expand(const Yaml& node, const std::function<float()>& random) const {
    if (node.IsList()) {
        std::vector<Yaml> items;
        for (const Yaml& item : node.Items()) items.push_back(Expand(item, random));
        return Yaml::List(std::move(items), node.GetPlace());
    }
    if (node.IsMap()) {
        std::vector<Yaml::Entry> entries;
        for (const auto& [key, value] : node.Entries()) entries.emplace_back(key, Expand(value, random));
        return Yaml::Map(std::move(entries), node.GetPlace());
    }
    return node.IsScalar() && !node.IsNumber() ? ExpandScalar(node, random) : node;
}

Yaml Scope::ExpandScalar(const Yaml& node, const std::function<float()>& random) const {
    std::string text = node.As<std::string>();
    // A lone name returns the value itself, so lists and maps can be passed on whole; amid other
    // text it has to be a scalar.
    if (text.starts_with('$') && EndOfName(text, 1) == text.size()) return Find(text.substr(1), node);
    for (size_t mark; (mark = text.find('$')) != text.npos;) {
        const size_t end = EndOfName(text, mark + 1);
        text.replace(mark, end - mark, Find(text.substr(mark + 1, end - mark - 1), node).As<std::string>());
    }
    // Without an operator it stays as written: 4E5000 is a colour.
    const bool hasOperator = text.find_first_of("+-*/%<>=(") != text.npos;
    // Text that is no sum stays as it is, so "teal*.9" reaches Paints unharmed.
    if (const auto value = hasOperator ? EvaluateExpression(text, random) : std::nullopt)
        text = fmt::format("{}", *value);
    return Yaml::Plain(text, node.GetPlace());
}

const Yaml& Scope::Find(const std::string& name, const Yaml& asker) const {
    const auto found = values.find(name);
    if (found == values.end()) asker.Fail(fmt::format("there is no parameter ${}", name));
    return found->second;
}

}  // namespace Bake
