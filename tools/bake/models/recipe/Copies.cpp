/*
 * Multiplies an item into its copies and places them. ListCopies passes the list through four
 * stages, which turn a copy into none, one or several, or hand it on as it is when their key is
 * missing. PlaceCopy comes later, once the item has been expanded in the copy's own scope, and
 * adds the item's own placement.
 */
#include "bake/models/recipe/Copies.h"

#include <utility>

namespace Bake {

namespace {

constexpr int MostRepeats = 1000;

// The first entry decides: [1, 2, 3] is one position, [[1, 2, 3]] a list of one.
bool IsListOfPositions(const Yaml& at) { return at.IsList() && !at.Items().empty() && at.Items()[0].IsList(); }

// The branched scope gives the copy random numbers of its own, and `$i` its index from 0.
Copy Numbered(Copy copy, size_t index) {
    copy.scope = copy.scope.Branch(index);
    copy.scope.Set("i", Yaml::Plain(std::to_string(index)));
    return copy;
}

std::vector<Copy> ByEach(const Yaml& item, const Copy& original) {
    if (!item["each"]) return {original};
    const Yaml each = original.scope.Expand(item["each"]);
    std::vector<Copy> copies;
    for (const Yaml& parameters : each.Items()) {
        copies.push_back(Numbered(original, copies.size()));
        for (const auto& [name, value] : parameters.Entries()) copies.back().scope.Set(name, value);
    }
    return copies;
}

std::vector<Copy> ByRepeat(const Yaml& item, const Copy& original) {
    if (!item["repeat"]) return {original};
    const auto read = [&](std::string_view key) { return original.scope.Expand(item[key]); };
    const int count = RoundToInt(read("repeat").As<float>());
    if (count < 0 || count > MostRepeats) item["repeat"].Fail(fmt::format("repeat is 0 to {}", MostRepeats));
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        Vec3 turn;
        if (item["around"]) {
            // A spread is centred and includes both ends: 60 over 3 copies gives -30, 0 and 30.
            // Without one, 4 copies stand at 0, 90, 180 and 270, leaving out 360, which would fall
            // on the first. A single copy is not turned.
            const float share = count > 1 ? float(i) / (count - 1) - 0.5f : 0;
            turn[ReadAxis(read("around"))] = item["spread"] ? read("spread").As<float>() * share : 360.0f * i / count;
        }
        copies.push_back(Numbered(original, i));
        // The turn comes before the item's own `at`, which PlaceCopy adds, so `at` becomes the
        // radius of the ring.
        copies.back().frame = original.frame.Moved(read("move").Or(Vec3{}) * float(i)).Turned(FromEuler(turn));
    }
    return copies;
}

std::vector<Copy> ByPosition(const Yaml& item, const Copy& original) {
    const Yaml at = original.scope.Expand(item["at"]);
    if (!IsListOfPositions(at)) return {original};
    std::vector<Copy> copies;
    for (size_t i = 0; i < at.Items().size(); ++i) copies.push_back({original.scope.Branch(i), original.frame, i});
    return copies;
}

std::vector<Copy> ByMirror(const Yaml& item, const Copy& original) {
    const Yaml mirror = original.scope.Expand(item["mirror"]);
    if (!mirror) return {original};
    // The scope is not branched here, so mirrored twins draw the same random numbers.
    std::vector<Copy> copies{original};
    for (const Yaml& axis : mirror.IsList() ? mirror.Items() : std::vector{mirror}) {
        Vec3 flip{1};
        flip[ReadAxis(axis)] = -1;
        // The count is taken before the list grows, so an axis doubles just what was there: x and
        // z make 4 copies out of 1.
        for (size_t i = 0, count = copies.size(); i < count; ++i) {
            copies.push_back(copies[i]);
            copies.back().frame = copies[i].frame.Scaled(flip);
            if (flip.x > 0) continue;
            copies[i].scope.Set("side", Yaml::Plain("Right"));
            copies.back().scope.Set("side", Yaml::Plain("Left"));
        }
    }
    return copies;
}

}  // namespace

std::vector<Copy> ListCopies(const Yaml& item, const Scope& scope, const Frame& frame) {
    std::vector<Copy> copies{{scope, frame}};
    // The order matters: the values of `each` are in scope for the later stages, and repeats step
    // within a mirrored frame, so that a move along x runs the opposite way on the mirrored side.
    for (const auto multiply : {ByEach, ByMirror, ByRepeat, ByPosition}) {
        for (const Copy& original : std::exchange(copies, {})) {
            std::ranges::move(multiply(item, original), std::back_inserter(copies));
        }
    }
    return copies;
}

Frame PlaceCopy(const Yaml& item, const Copy& copy) {
    const Yaml at = IsListOfPositions(item["at"]) ? item["at"].Items()[copy.positionIndex] : item["at"];
    const Vec3 scale = item["scale"].Or(Vec3(1));
    if (scale.x * scale.y * scale.z == 0) item["scale"].Fail("a scale cannot be 0");
    return copy.frame.Moved(at.Or(Vec3{})).Turned(FromEuler(item["turn"].Or(Vec3{}))).Scaled(scale);
}

}  // namespace Bake
