#pragma once

#include <map>

#include "bake/frame/Yaml.h"

namespace Bake {

/// The parameters that an item of a recipe can read, and the seed of its `rand()`.
class Scope {
public:
    void Set(const std::string& name, Yaml value) { values.insert_or_assign(name, std::move(value)); }
    /// The same parameters with other random numbers, for a child or a copy.
    Scope Branch(size_t index) const;
    /// No parameters, for another file.
    Scope Emptied() const;
    uint32_t Seed() const { return seed; }

    /// The node with its `$names` filled in and its sums worked out.
    Yaml Expand(const Yaml& node) const;

private:
    Yaml Expand(const Yaml& node, const std::function<float()>& random) const;
    Yaml ExpandScalar(const Yaml& node, const std::function<float()>& random) const;
    const Yaml& Find(const std::string& name, const Yaml& asker) const;

    std::map<std::string, Yaml> values;
    uint32_t seed = 0;
};

}  // namespace Bake
