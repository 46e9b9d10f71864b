/*
 * Gives each object a slot and generation, and answers whether an id still names a live object.
 * Destruction has two steps: MarkDestroyed retires the id, and the destructor later frees the slot
 * for reuse.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {
// One slot per object ever alive at once; the generation of a slot only goes up.
struct Slot {
    uint32_t generation = 1;
    bool live = false;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeList;
    uint32_t liveCount = 0;
};

// Built on first use, so objects created during static initialization find it ready.
SlotTable& Table() {
    static SlotTable table;
    return table;
}
}  // namespace

Object::Object() {
    SlotTable& t = Table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& slot = t.slots[index];
    slot.live = true;
    ++t.liveCount;
    id_ = {index, slot.generation};
}

Object::~Object() {
    // Does nothing if the id was already retired, so the generation and live count change once per
    // object.
    MarkDestroyed();
    Table().freeList.push_back(id_.index);
}

void Object::MarkDestroyed() {
    if (!alive_) return;
    alive_ = false;
    SlotTable& t = Table();
    Slot& slot = t.slots[id_.index];
    slot.live = false;
    // Skips 0 on wraparound, because that value means no object.
    if (++slot.generation == 0) slot.generation = 1;
    --t.liveCount;
}

bool Object::IsLive(ObjectId id) {
    const SlotTable& t = Table();
    if (id.IsNone() || id.index >= t.slots.size()) return false;
    const Slot& slot = t.slots[id.index];
    return slot.live && slot.generation == id.generation;
}

uint32_t Object::LiveCount() { return Table().liveCount; }

}  // namespace engine
