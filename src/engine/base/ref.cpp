/*
 * Hands out slots and generations that tell a living thing from a later one in the same slot.
 * Freed slots are reused before the table grows.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include <fmt/core.h>

namespace dustup {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> unused;
};

/// Made by the first tracked thing, so it outlasts even those that are static.
Slots& AllSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

Lifetime Lifetime::Begin() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing may move the table, so the shared pointer is refreshed before it is read.
        generations = slots.generations.data();
    }

    Lifetime life;
    life.slot = slots.unused.back();
    life.generation = generations[life.slot];
    slots.unused.pop_back();
    return life;
}

void Lifetime::End() {
    // Handles to the ended life stop matching: one holding generation 0 now meets 1.
    ++generations[slot];
    AllSlots().unused.push_back(slot);
}

void ThrowEmptyRef(const char* signature) {
    throw std::logic_error(fmt::format("followed an empty handle in {}", signature));
}

}  // namespace dustup
