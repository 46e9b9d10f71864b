#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"
#include "engine/sequence/Timer.h"

namespace engine {

class SequenceRunner;

/// The base of game components that run sequences and named invocations. Call these from Awake
/// on (they need the entity), never from a constructor.
///
/// Sequences stop when this behaviour is destroyed, when its entity leaves the active hierarchy,
/// or on StopAllSequences; disabling the behaviour alone does not stop them.
///
/// Invocations run on game time and die with this behaviour. Like the usual engines', they keep
/// running while the behaviour is disabled or its entity is inactive: they are plain delayed calls
/// that belong to the object, and game code relies on them to finish work (a pooled object's
/// "Release" invoke, say) across deactivation. Cancel them in OnDisable where that is wrong.
class Behaviour : public Component {
  public:
    using Callback = std::function<void()>;

    Behaviour() = default;
    ~Behaviour() override;

    /// Runs `sequence` at once up to its first wait; see SequenceRunner. On an inactive entity
    /// nothing runs, a warning is logged and the handle reads as not running.
    SequenceHandle StartSequence(Sequence sequence);
    /// Stops every sequence this behaviour started (oldest first); their locals' destructors run now.
    void StopAllSequences();

    /// Calls `fn` once after `delaySeconds` of game time, under `name`:
    /// `Invoke("CheckLayer", 0.5f, [this] { CheckLayer(); });`
    void Invoke(std::string_view name, float delaySeconds, Callback fn);
    /// Calls `fn` after `delaySeconds`, then every `periodSeconds` (game time), until cancelled.
    void InvokeRepeating(std::string_view name, float delaySeconds, float periodSeconds, Callback fn);
    /// Cancels every pending invocation of that name.
    void CancelInvoke(std::string_view name);
    /// Cancels every pending invocation of this behaviour.
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

  private:
    friend class SequenceRunner;

    struct NamedInvoke {
        std::string name;
        Timer timer;
    };
    void DropEndedInvokes();

    uint32_t firstSequence_ = UINT32_MAX;  ///< Head of this behaviour's list in its runner.
    SequenceRunner* runner_ = nullptr;
    std::vector<NamedInvoke> invokes_;
};

}  // namespace engine
