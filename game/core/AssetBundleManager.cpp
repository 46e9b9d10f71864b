#include "game/core/AssetBundleManager.h"

namespace quill {

void AssetBundleManager::GetAssetBundle(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}

}  // namespace quill
