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

}  // namespace quill
