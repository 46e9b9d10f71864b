/*
 * Lists each shape's id in every grid cell its fat box covers, so a query reads only the cells
 * under its own box. Cell coordinates hash into an open-addressed table whose entries index the id
 * lists in the buckets. Creating, moving and destroying a shape all go through the cell range
 * stored in its proxy, which has to match the cells that list the id.
 */
#include "engine/physics/ShapeGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Floor keeps cells equally wide below zero: -0.5 falls in cell -1, 0.5 in cell 0.
int32_t CellOf(float coordinate) {
    return static_cast<int32_t>(std::floor(coordinate * (1.0f / ShapeGrid::kCellSize)));
}
}  // namespace

ShapeGrid::Range ShapeGrid::RangeOf(const b2AABB& box) {
    return {CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x),
            CellOf(box.upperBound.y)};
}

size_t ShapeGrid::SlotOf(int32_t x, int32_t y) const {
    // The inner uint32_t casts stop a negative y from sign-extending over x's half of the key.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    const uint64_t h = key * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 31)) & (table_.size() - 1);
}

int32_t ShapeGrid::FindCell(int32_t x, int32_t y) const {
    if (table_.empty()) return -1;
    for (size_t i = SlotOf(x, y);; i = (i + 1) & (table_.size() - 1)) {
        const Cell& c = table_[i];
        if (c.bucket < 0) return -1;
        if (c.x == x && c.y == y) return c.bucket;
    }
}

int32_t ShapeGrid::CellFor(int32_t x, int32_t y) {
    const int32_t found = FindCell(x, y);
    if (found >= 0) return found;
    // Staying at most half full guarantees a free slot to end every probe; with 256 slots, the
    // 129th cell grows the table to 512.
    if ((cellCount_ + 1) * 2 > table_.size()) {
        std::vector<Cell> old(std::max<size_t>(256, table_.size() * 2), Cell{0, 0, -1});
        old.swap(table_);
        for (const Cell& c : old) {
            if (c.bucket < 0) continue;
            // Slots depend on the table size, so entries are probed afresh; their bucket indices
            // stay valid.
            size_t i = SlotOf(c.x, c.y);
            while (table_[i].bucket >= 0) i = (i + 1) & (table_.size() - 1);
            table_[i] = c;
        }
    }
    size_t i = SlotOf(x, y);
    while (table_[i].bucket >= 0) i = (i + 1) & (table_.size() - 1);
    const auto bucket = static_cast<int32_t>(buckets_.size());
    table_[i] = {x, y, bucket};
    ++cellCount_;
    buckets_.emplace_back();
    return bucket;
}

void ShapeGrid::File(int32_t id, const Range& r) {
    for (int32_t y = r.y0; y <= r.y1; ++y) {
        for (int32_t x = r.x0; x <= r.x1; ++x) buckets_[static_cast<size_t>(CellFor(x, y))].push_back(id);
    }
}

// The range must be the one the id was filed under, since the lookup's -1 is not handled. The last
// id fills the gap, so order within a cell changes.
void ShapeGrid::Unfile(int32_t id, const Range& r) {
    for (int32_t y = r.y0; y <= r.y1; ++y) {
        for (int32_t x = r.x0; x <= r.x1; ++x) {
            std::vector<int32_t>& ids = buckets_[static_cast<size_t>(FindCell(x, y))];
            auto it = std::find(ids.begin(), ids.end(), id);
            assert(it != ids.end());
            *it = ids.back();
            ids.pop_back();
        }
    }
}

int32_t ShapeGrid::Create(const b2AABB& fat, Collider* collider) {
    int32_t id;
    if (!freeProxies_.empty()) {
        id = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        id = static_cast<int32_t>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[static_cast<size_t>(id)];
    p = {fat, collider, RangeOf(fat), 0};
    File(id, p.cells);
    return id;
}

void ShapeGrid::Destroy(int32_t id) {
    Unfile(id, proxies_[static_cast<size_t>(id)].cells);
    proxies_[static_cast<size_t>(id)].collider = nullptr;
    freeProxies_.push_back(id);
}

void ShapeGrid::Move(int32_t id, const b2AABB& fat) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    p.fat = fat;
    const Range cells = RangeOf(fat);
    // The new box is already stored, as queries test it even when the cells stay the same.
    if (cells == p.cells) return;
    Unfile(id, p.cells);
    p.cells = cells;
    File(id, cells);
}

}  // namespace engine
