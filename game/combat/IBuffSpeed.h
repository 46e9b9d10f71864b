#pragma once

namespace quill {

/// Takes a timed move-speed buff: +`buffPercent` % for `duration` seconds of real time.
class IBuffSpeed {
  public:
    virtual ~IBuffSpeed() = default;
    virtual void BuffSpeed(float buffPercent, float duration) = 0;
};

}  // namespace quill
