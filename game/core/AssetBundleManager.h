#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace quill {

/// The hub's remote asset-bundle service. No remote bundles are configured yet, so bringing them
/// up to date completes at once.
class AssetBundleManager : public engine::Component {
  public:
    /// Brings the local bundles up to date, then runs `onComplete`.
    void GetAssetBundle(const std::function<void()>& onComplete);
};

}  // namespace quill
