/*
 * Opens a barrier in two stages: the collider goes in the calling step, the entity itself after a
 * delayed call. opening_ is not cleared again, so the effect runs once per barrier.
 */
#include "game/guests/TutorialBlocker.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/sequence/Ease.h"
#include "engine/sequence/TweenManager.h"

namespace quill {

void TutorialBlocker::Open(engine::Entity* blocker) {
    if (!blocker || !blocker->ActiveInHierarchy()) return;
    if (TutorialBlocker* barrier = blocker->GetComponent<TutorialBlocker>()) {
        barrier->OpenWithEffect();
        return;
    }
    blocker->SetActive(false);
}

void TutorialBlocker::OpenWithEffect() {
    if (opening_) return;
    opening_ = true;
    // The chef may walk in this very step: the wall goes now, the picture follows.
    if (Wall_) Wall_->SetEnabled(false);
    if (Poof_) Poof_->Play();
    engine::TweenManager& tweens = engine::Tweens(GetWorld());
    if (Visual_) tweens.Scale(*Visual_, 0.0f, kShrinkSeconds).SetEase(engine::Ease::InBack);
    engine::WeakRef<engine::Entity> self(GetEntity());
    // The entity goes inactive 0.35 + 0.4 = 0.75 seconds after opening, once shrink and fade are
    // both over. The weak reference covers an entity destroyed before then.
    tweens
        .DelayedCall(kShrinkSeconds + kFadeSeconds,
                     [self] {
                         if (engine::Entity* entity = self.Get()) entity->SetActive(false);
                     })
        .SetLink(GetEntity());
}

}  // namespace quill
