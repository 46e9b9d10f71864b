#include "game/core/LevelUpgradeData.h"

namespace quill {

int LevelUpgradeData::UpPayOffTaskCount() {
    return PayOffTaskCount_++;
}
int LevelUpgradeData::UpBlender1TaskCount() {
    return Blender1TaskCount_++;
}
int LevelUpgradeData::UpBlender2TaskCount() {
    return Blender2TaskCount_++;
}
int LevelUpgradeData::UpBelnder3TaskCount() {
    return Blender3TaskCount_++;
}

namespace {
int* WaiterFlag(LevelUpgradeData& r, int line) {
    switch (line) {
        case 1:
            return &r.Waiter1Hired_;
        case 2:
            return &r.Waiter2Hired_;
        case 3:
            return &r.Waiter3Hired_;
        default:
            return nullptr;
    }
}
}  // namespace

bool LevelUpgradeData::WaiterHired(int line) const {
    // The const_cast only lets the shared lookup serve a const record; the result is read through
    // a pointer to const.
    const int* flag = WaiterFlag(const_cast<LevelUpgradeData&>(*this), line);
    return flag && *flag > 0;
}

void LevelUpgradeData::HireWaiter(int line) {
    if (int* flag = WaiterFlag(*this, line)) *flag = 1;
}

}  // namespace quill
