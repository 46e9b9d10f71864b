#pragma once

#include <cassert>
#include <vector>

namespace quill::track {

// Row lookups shared by the upgrade tables. A level outside the track is clamped to it: a save can
// hold a level the current tables no longer have, and that must not read past a list.

template <class Row>
const Row& At(const std::vector<Row>& rows, int level) {
    assert(!rows.empty() && "tracks are checked for rows at load");
    if (level < 0) level = 0;
    const int last = static_cast<int>(rows.size()) - 1;
    return rows[level > last ? last : level];
}

/// The row after `level`: the last row once `level` is at or past the end. Written so that no
/// level a save can hold (up to the largest int) overflows.
template <class Row>
const Row& NextRow(const std::vector<Row>& rows, int level) {
    const int last = static_cast<int>(rows.size()) - 1;
    return At(rows, level < last ? level + 1 : last);
}

template <class Row>
bool HasNext(const std::vector<Row>& rows, int level) {
    return level >= -1 && level < static_cast<int>(rows.size()) - 1;
}

template <class Row>
bool IsMax(const std::vector<Row>& rows, int level) {
    return level >= static_cast<int>(rows.size()) - 1;
}

/// The next row's price, or -1 (cannot be bought) when there is no next row.
template <class Row>
double NextPrice(const std::vector<Row>& rows, int level) {
    return HasNext(rows, level) ? static_cast<double>(rows[level + 1].Price_) : -1.0;
}

}  // namespace quill::track
