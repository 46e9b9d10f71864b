#pragma once

namespace quill {

class BlenderController;
class FunctionalAreaController;
class ShelfController;

/// One production line of the level: its farm area, its machine and its shelf. A plain record
/// wired by the scene builder; it owns none of the three (they are scene components).
struct GroupFunctinalArea {
    /// The line's farm area (used by the automatic chef); may be empty.
    FunctionalAreaController* FarmArea_ = nullptr;
    /// The line's machine; its `OnActive` says whether the line is open.
    BlenderController* CookArea_ = nullptr;
    /// The line's shelf; guests queue at it.
    ShelfController* ShopArea_ = nullptr;

    FunctionalAreaController* FarmArea() const { return FarmArea_; }
    BlenderController* CookArea() const { return CookArea_; }
    ShelfController* ShopArea() const { return ShopArea_; }
};

}  // namespace quill
