#pragma once

/// Returns static state to its defaults when a run ends, so that the next run in the process starts afresh.
/// Declare one beside the state:
///
///     const StaticReset reset([] { counter = 0; });
class StaticReset {
public:
    explicit StaticReset(void (*reset)()) : reset(reset), next(first) { first = this; }
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;

    static void RunAll() {
        for (const StaticReset* each = first; each; each = each->next) each->reset();
    }

private:
    static inline constinit const StaticReset* first = nullptr;

    void (*reset)();
    const StaticReset* next;
};
