#pragma once

namespace quill {

/// Something a monster zone makes whole again when the chef leaves it: its trees. The zone keeps
/// them as `IHealable` so that it needs nothing else of them.
class IHealable {
  public:
    virtual ~IHealable() = default;
    virtual void HealingTree() = 0;
};

}  // namespace quill
