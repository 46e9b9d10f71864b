/*
 * Moves a drop's entity to a target in one hop, then switches it off and reports the landing.
 */
#include "game/combat/Item.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/sequence/TweenManager.h"

namespace quill {

void Item::DropToTarget(engine::Entity& target, std::function<void()> onDropComplete) {
    if (dropTween_.IsActive()) dropTween_.Kill();
    dropTween_ = engine::Tweens(GetWorld())
                     .Jump(GetEntity(), target.GetTransform().Position(), kDropHeight, 1, kDropTime)
                     .SetEase(engine::Ease::OutQuad)
                     .SetLink(*this)
                     .OnComplete([this, done = std::move(onDropComplete)] {
                         // The handle is cleared before the callback runs, so Dropping() is
                         // already false inside it and a new hop finds nothing to kill.
                         dropTween_ = engine::Tween();
                         GetEntity().SetActive(false);
                         if (done) done();
                     });
}

}  // namespace quill
