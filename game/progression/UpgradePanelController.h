#pragma once

#include "engine/core/Component.h"

namespace quill {

class FunctionalAreaConfig;

/// The upgrade panel's least form: the machine it shows, and opening and closing. The panel is
/// shown while its entity is active; the texts, buttons and close animation come with the panels
/// proper.
class UpgradePanelController : public engine::Component {
  public:
    /// The machine the panel shows; owned by the level configuration.
    const FunctionalAreaConfig* MachineConfig_ = nullptr;

    /// True while the panel's entity is active and it is not closing.
    bool IsShown() const;
    /// True from DoClose until the panel is shown again.
    bool OnHide() const { return OnHide_; }
    /// Activates the panel's entity.
    void Show();
    /// Closes the panel and saves the player record (the full panel saves when its close
    /// animation ends; this form has none, so both happen at once).
    void DoClose();
    /// `DoClose` unless the panel is already closing (the chef walking away closes it).
    void MakeClose() {
        if (!OnHide_) DoClose();
    }

    void OnEnable() override { OnHide_ = false; }

  private:
    bool OnHide_ = false;
};

}  // namespace quill
