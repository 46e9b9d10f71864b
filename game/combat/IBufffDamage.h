#pragma once

namespace quill {

/// Takes a timed attack buff: +`buffPercent` % for `duration` seconds of real time.
class IBufffDamage {
  public:
    virtual ~IBufffDamage() = default;
    virtual void BuffDamage(float buffPercent, float duration) = 0;
};

}  // namespace quill
