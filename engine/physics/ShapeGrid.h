#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

/// Internal to the physics module. The trigger movers' broad phase: fat AABBs filed in the cells
/// of a uniform grid (hashed, so the floor has no bounds). A query looks only at the few cells its
/// box covers, so its cost does not grow with the number of shapes, as a tree's depth does; the
/// movers are many, alike in size and spread over the floor, which is what a grid suits.
class ShapeGrid {
  public:
    /// Side of a cell in world units: about the size of a guest's or a drop's fat AABB.
    static constexpr float kCellSize = 1.0f;

    /// Files `collider`'s shape under `fat`; returns its id.
    int32_t Create(const b2AABB& fat, Collider* collider);
    void Destroy(int32_t id);
    void Move(int32_t id, const b2AABB& fat);
    const b2AABB& FatOf(int32_t id) const { return proxies_[static_cast<size_t>(id)].fat; }

    /// Calls `report(collider)` once for each shape whose fat AABB overlaps `box`.
    template <typename Report>
    void Query(const b2AABB& box, Report report) {
        const Range r = RangeOf(box);
        ++stamp_;
        for (int32_t y = r.y0; y <= r.y1; ++y) {
            for (int32_t x = r.x0; x <= r.x1; ++x) {
                const int32_t bucket = FindCell(x, y);
                if (bucket < 0) continue;
                for (int32_t id : buckets_[static_cast<size_t>(bucket)]) {
                    Proxy& p = proxies_[static_cast<size_t>(id)];
                    if (p.stamp == stamp_ || !b2TestOverlap(p.fat, box)) continue;
                    p.stamp = stamp_;
                    report(p.collider);
                }
            }
        }
    }

  private:
    struct Range {
        int32_t x0, y0, x1, y1;
        bool operator==(const Range&) const = default;
    };
    struct Proxy {
        b2AABB fat;
        Collider* collider;
        Range cells;
        uint32_t stamp;
    };
    struct Cell {
        int32_t x, y;
        int32_t bucket;  ///< -1: a free slot of the table.
    };

    static Range RangeOf(const b2AABB& box);
    int32_t FindCell(int32_t x, int32_t y) const;
    int32_t CellFor(int32_t x, int32_t y);
    size_t SlotOf(int32_t x, int32_t y) const;
    void File(int32_t id, const Range& cells);
    void Unfile(int32_t id, const Range& cells);

    std::vector<Proxy> proxies_;
    std::vector<int32_t> freeProxies_;
    std::vector<Cell> table_;  ///< Open addressing, power-of-two size; cells are never removed.
    size_t cellCount_ = 0;
    std::vector<std::vector<int32_t>> buckets_;  ///< Proxy ids per cell.
    uint32_t stamp_ = 0;
};

}  // namespace engine
