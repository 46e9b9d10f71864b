#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

/// Makes every renderer on its entity and below sort as one unit at the group's sorting layer and
/// order (creation order breaking ties); inside the group, renderers sort among themselves as
/// usual. Groups nest. Used for characters made of several sprites that must not interleave with
/// their neighbours.
class SortingGroup : public Component {
public:
    SortingGroup();

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    uint64_t CreationIndex() const { return creationIndex_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    uint64_t creationIndex_;
};

}  // namespace engine
