#pragma once

#include <optional>
#include <vector>

#include "engine/math/Random.h"

/// A generator apart from the game's shared one, seeded from the calendar at its first use in a run.
class ClockSeededRandom {
public:
    RandomSource& Source();
    void Reset() { source.reset(); }

    /// Fisher-Yates, from the end.
    template <class T>
    std::vector<T>& Shuffle(std::vector<T>& list) {
        for (std::size_t count = list.size(); count > 1; --count)
            std::swap(list[Source().Index(count)], list[count - 1]);
        return list;
    }

    /// One shuffled order, repeated as often as it takes. An empty list is a logged error.
    template <class T>
    std::vector<T> PickRandomItems(std::vector<T> list, int howMany) {
        if (list.empty()) ReportEmptyList();
        Shuffle(list);
        std::vector<T> picked;
        for (int i = 0; i < howMany && !list.empty(); ++i) picked.push_back(list[i % list.size()]);
        return picked;
    }

private:
    static void ReportEmptyList();

    std::optional<RandomSource> source;
};
