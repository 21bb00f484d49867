/*
 * Hands out slots and reuses released ones. Release raises the slot's generation, so older handles
 * to it no longer match.
 */
#include "engine/base/Handle.h"

#include <vector>

namespace {

// Lets a default handle be checked before the table exists.
constexpr std::uint32_t OnlySlotZero[] = {0};

struct SlotTable {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> freeSlots;
};

/// Never destroyed, since static objects may hold handles until the process ends.
SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

constinit const std::uint32_t* Handle::generations = OnlySlotZero;

Handle Handle::Acquire() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.generations.push_back(1);
        // Growing may have moved the array that IsAlive reads.
        generations = table.generations.data();
        return {static_cast<std::uint32_t>(table.generations.size() - 1), 1};
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    return {slot, generations[slot]};
}

void Handle::Release() const {
    if (!IsAlive()) return;
    SlotTable& table = Slots();
    ++table.generations[slot];
    table.freeSlots.push_back(slot);
}
