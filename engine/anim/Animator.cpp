/*
 * Plays the states of a shared, read-only AnimatorController on one entity: it moves a visual
 * transform, feeds alpha and flash to sinks and fires clip events. Each LateUpdate calls Step,
 * which advances the playheads, fires the events passed on the way, takes at most one transition
 * and writes the pose. Enter starts every state and raises serial_, by which a running FireEvents
 * notices that a handler changed the state. Poses are relative to a rest pose captured by Bind, so
 * RestoreRest has to run before the controller or the visual is replaced.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
/// A frame can jump over many passes of a very short loop; past this many, the oldest passes'
/// events are dropped rather than stalling the frame.
constexpr double kMaxLoopsPerPass = 1000;
/// Slack for "an event at the start time": a normalized start time times the length may land just
/// past the event's own time.
constexpr double kStartSlack = 1e-6;

// A pose is indexed by channel, so the enum values serve as array positions.
size_t Channel(AnimChannel channel) { return static_cast<size_t>(channel); }

// CurrentStateName returns a reference, so the "no state" case needs a string that outlives the
// call.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// --- Controller and visual ---------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the swap: the old controller tells which channels were written and have to
    // be put back.
    if (controller_) RestoreRest(controller_.get());
    controller_ = std::move(controller);
    triggers_.clear();
    fading_ = false;
    current_ = Playhead{};
    pose_ = AnimationClip::RestPose();
    if (controller_ && controller_->DefaultState() >= 0) Enter(controller_->DefaultState(), 0.0f, 0.0f);
}

void Animator::SetVisual(Transform* visual) {
    // Rebinding the same transform only takes its present pose as the new rest pose.
    if (controller_ && Visual() != visual) RestoreRest(controller_.get());
    // Set even when `visual` is null, which turns off the search for a child in ResolveVisual for
    // good.
    visualGiven_ = true;
    visual_.Reset();
    if (visual) Bind(&visual->GetEntity());
    ApplyPose();
}

Transform* Animator::Visual() const {
    Entity* entity = visual_.Get();
    return entity ? &entity->GetTransform() : nullptr;
}

// Returns the bound visual or else looks for a direct child named "Visual" and binds it. A failed
// search isn't remembered, so each ApplyPose tries again and a child added later is picked up.
Transform* Animator::ResolveVisual() {
    if (Transform* bound = Visual()) return bound;
    if (visualGiven_ || !awake_) return nullptr;
    for (Transform* child : GetTransform().Children()) {
        if (child->GetEntity().Name() == "Visual" && child->GetEntity().IsAlive()) {
            Bind(&child->GetEntity());
            return child;
        }
    }
    return nullptr;
}

// Whatever local pose the visual has now becomes the base for all later poses. Binding while an
// animated pose is still applied would make that pose part of the rest.
void Animator::Bind(Entity* visual) {
    visual_ = visual;
    const Transform& t = visual->GetTransform();
    restPosition_ = t.LocalPosition();
    restRotation_ = t.LocalRotation();
    restScale_ = t.LocalScale();
}

// --- Playing states -------------------------------------------------------------------------

int Animator::FindStateOrLog(std::string_view state) const {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        // The entity is asked for its name only after Awake; before that the message shows "?".
        const std::string owner = awake_ ? GetEntity().Name() : std::string("?");
        Log::Error(Format("Animator on '{0}': {1} has no state '{2}'", owner,
                          controller_ ? "controller '" + controller_->Name() + "'" : std::string("no controller"),
                          state));
    }
    return index;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = FindStateOrLog(state);
    if (index >= 0) Enter(index, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, float normalizedTimeOffset) {
    const int index = FindStateOrLog(state);
    if (index < 0) return;
    // The duration is a fraction of the target state's length: 0.25 into a state of 1.2 s fades
    // for 0.3 s. A negative duration becomes 0, which is a plain cut.
    Enter(index, normalizedTimeOffset, std::max(0.0f, normalizedDuration) * controller_->State(index).Length());
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedTimeOffset) {
    const int index = FindStateOrLog(state);
    if (index >= 0) Enter(index, normalizedTimeOffset, std::max(0.0f, seconds));
}

void Animator::Enter(int state, float normalizedTime, float blendSeconds) {
    // A fade needs a state to come from, so the first state entered always cuts in.
    if (blendSeconds > 0 && current_.state >= 0) {
        // A fade cut short by another starts the new one from the pose on screen, not from
        // either of the states it was blending.
        if (fading_) {
            // Has to be read before current_ and fadeElapsed_ change below, since it is computed
            // from them.
            frozenFrom_ = BlendedPose();
            fromFrozen_ = true;
        } else {
            from_ = current_;
            fromFrozen_ = false;
        }
        fading_ = true;
        fadeElapsed_ = 0;
        fadeDuration_ = blendSeconds;
    } else {
        fading_ = false;
    }
    const AnimationClip& clip = *controller_->State(state).clip;
    // On a 1.2 s clip, 0.5 starts at 0.6 s. A value of 1.5 starts a looping clip at 1.8 s, within
    // its second pass, while a clip that doesn't loop is held at 1.2 s.
    double time = std::max(0.0f, normalizedTime) * static_cast<double>(clip.Length());
    if (!clip.Loop()) time = std::min(time, static_cast<double>(clip.Length()));
    current_ = Playhead{state, time};
    // Lets the first step also fire events that lie exactly at the start time.
    freshStart_ = true;
    // Changes even when the same state is entered again, which a comparison of state indices would
    // miss.
    ++serial_;
    ApplyPose();
}

// --- Triggers -------------------------------------------------------------------------------

bool Animator::UsesTrigger(std::string_view trigger) const {
    if (!controller_) return false;
    for (const AnimatorTransition& t : controller_->Transitions()) {
        if (t.trigger == trigger) return true;
    }
    return false;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!UsesTrigger(trigger)) {
        Log::Warning(Format("Animator: no transition of controller '{0}' uses trigger '{1}'",
                            controller_ ? controller_->Name() : std::string(), trigger));
        return;
    }
    // A trigger is in the list at most once, so setting it twice before it is used causes one
    // transition.
    if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
    // Tried at once, without waiting for the next frame. If no transition fits yet, the trigger
    // stays set until one uses it or it is cleared.
    TakeTransition();
}

void Animator::ResetTrigger(std::string_view trigger) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

// The first fitting transition in the controller's order wins, so that order is the priority. At
// most one is taken per call.
bool Animator::TakeTransition() {
    if (!controller_ || current_.state < 0) return false;
    for (const AnimatorTransition& t : controller_->Transitions()) {
        if (t.from != AnimatorTransition::kAnyState && t.from != current_.state) continue;
        if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) continue;
        // A clip that doesn't loop stops at its length, where the normalized time is exactly 1 and
        // an exit time of 1 is met.
        if (t.exitTime >= 0 && NormalizedTime() < t.exitTime) continue;
        // Only the trigger of the transition taken is used up; others stay set for later states.
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Enter(t.to, 0.0f, t.blend);
        return true;
    }
    return false;
}

// --- Queries --------------------------------------------------------------------------------

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state) >= 0; }

const std::string& Animator::CurrentStateName() const {
    return current_.state >= 0 ? controller_->State(current_.state).name : EmptyName();
}

float Animator::CurrentStateLength() const {
    return current_.state >= 0 ? controller_->State(current_.state).Length() : 0.0f;
}

// Counts passes and does not wrap: 3 s into a looping clip of 1.2 s is 2.5.
float Animator::NormalizedTime() const {
    if (current_.state < 0) return 0.0f;
    return static_cast<float>(current_.time / controller_->State(current_.state).clip->Length());
}

// --- The frame ------------------------------------------------------------------------------

void Animator::Awake() {
    // Set before ApplyPose, because ResolveVisual searches the children only once awake.
    awake_ = true;
    ApplyPose();
}

void Animator::OnEnable() {
    // The first enable has no disable before it and returns here, so a state chosen before it is
    // kept.
    if (!wasDisabled_) return;
    wasDisabled_ = false;
    if (keepStateOnDisable_ || !controller_ || controller_->DefaultState() < 0) return;
    triggers_.clear();
    Enter(controller_->DefaultState(), 0.0f, 0.0f);
}

void Animator::OnDisable() { wasDisabled_ = true; }

void Animator::LateUpdate() {
    const Time& time = GetTime();
    Step(unscaledTime_ ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void Animator::Step(float seconds) {
    if (current_.state < 0) return;
    // A handler may swap the controller; this keeps the clips being walked alive until we return.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    // speed_ scales the fade as well as the clips, whereas a state's own speed scales only its
    // clip.
    const float scaled = seconds * speed_;
    if (fading_) {
        // The outgoing state keeps moving during the fade but fires no events; a frozen pose has
        // nothing to advance.
        if (!fromFrozen_) AdvanceHead(from_, scaled);
        fadeElapsed_ += scaled;
        if (fadeElapsed_ >= fadeDuration_) fading_ = false;
    }
    // A handler that changed the state has already shown its pose; one that destroyed us ends it.
    if (!AdvanceCurrent(scaled)) return;
    // A transition that was taken has already shown its pose through Enter.
    if (!TakeTransition()) ApplyPose();
}

// A looping head is left unwrapped: 1.1 s plus 0.3 s on a 1.2 s clip is 1.4 s. FireEvents needs
// this to see that a new pass began; SampleHead wraps it for sampling.
void Animator::AdvanceHead(Playhead& head, float seconds) const {
    const AnimatorState& state = controller_->State(head.state);
    head.time += static_cast<double>(seconds) * state.speed;
    if (!state.clip->Loop()) head.time = std::min(head.time, static_cast<double>(state.clip->Length()));
}

bool Animator::AdvanceCurrent(float seconds) {
    const AnimationClip& clip = *controller_->State(current_.state).clip;
    const double from = current_.time;
    const bool includeFrom = freshStart_;
    // Cleared before any event is fired. A handler that enters a state sets it again, and clearing
    // it afterwards would lose the new state's first event.
    freshStart_ = false;
    AdvanceHead(current_, seconds);
    if (clip.Events().empty()) return true;
    return FireEvents(clip, from, current_.time, includeFrom);
}

// Fires the events whose time falls in (from, to] of the unwrapped clip time ([from, to] for a
// state's first pass), one pass of the clip after another.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
    const double length = clip.Length();
    double first = 0;
    double last = 0;
    if (clip.Loop()) {
        // On a 1.2 s loop going from 1.0 to 2.0, passes 0 and 1 are walked. An event at 0.6 falls
        // at 0.6, already behind, and at 1.8, which fires.
        first = std::floor(from / length);
        last = std::floor(to / length);
        first = std::max(first, last - kMaxLoopsPerPass);
    }
    const uint32_t serial = serial_;
    for (double pass = first; pass <= last; ++pass) {
        const double base = pass * length;
        for (const AnimationEvent& event : clip.Events()) {
            const double at = base + event.time;
            // Leaving the loop here relies on the clip's events being sorted by time.
            if (at > to) break;
            // `from` is excluded because the previous step already fired an event at that time. It
            // also keeps a clip resting at its end from firing its last event every frame.
            const bool crossed = at > from || (includeFrom && at >= from - kStartSlack);
            if (crossed && !Dispatch(event.name, serial)) return false;
        }
    }
    return true;
}

bool Animator::Dispatch(const std::string& event, uint32_t serial) {
    // Handlers may add or remove components; the ones present when the event fired get it.
    std::vector<Component*> targets;
    targets.reserve(GetEntity().Components().size());
    for (const auto& component : GetEntity().Components()) targets.push_back(component.get());
    for (Component* component : targets) {
        // Checked just before each call, because an earlier handler may have ended this component.
        if (component->IsAlive()) component->OnAnimationEvent(event);
    }
    // Every target has had the event by now; the result only says whether FireEvents may go on
    // with this clip.
    return IsAlive() && serial == serial_;
}

// --- Pose -----------------------------------------------------------------------------------

AnimPose Animator::SampleHead(const Playhead& head) const {
    const AnimationClip& clip = *controller_->State(head.state).clip;
    const double length = clip.Length();
    // fmod brings an unwrapped loop time back into the clip: 3 s on a 1.2 s clip samples at 0.6 s.
    const double time = clip.Loop() ? std::fmod(head.time, length) : std::min(head.time, length);
    return clip.SamplePose(static_cast<float>(time));
}

AnimPose Animator::BlendedPose() const {
    AnimPose to = SampleHead(current_);
    if (!fading_) return to;
    const AnimPose from = fromFrozen_ ? frozenFrom_ : SampleHead(from_);
    // fadeDuration_ is above 0 whenever fading_ is set, as Enter starts a fade only for a positive
    // time. At 0.05 s of a 0.2 s fade the weight is 0.25, and an offset going from 0.2 to 1.0
    // shows 0.4.
    const float weight = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    // Rotation blends as a plain number of degrees, not the short way round: halfway from 350 to
    // 10 is 180.
    for (size_t i = 0; i < kAnimChannelCount; ++i) to[i] = from[i] + (to[i] - from[i]) * weight;
    return to;
}

void Animator::ApplyPose() {
    if (current_.state < 0) return;
    pose_ = BlendedPose();
    const AnimatorController& c = *controller_;
    // Only channels the controller animates are written, so other code may drive the rest. Offset
    // and scale are written as x/y pairs, so animating one also sets the other. Without a visual
    // the transform part is skipped, but the sinks are still served.
    if (Transform* visual = ResolveVisual()) {
        if (c.Animates(AnimChannel::OffsetX) || c.Animates(AnimChannel::OffsetY)) {
            visual->SetLocalPosition(restPosition_ + Vec3(pose_[Channel(AnimChannel::OffsetX)],
                                                          pose_[Channel(AnimChannel::OffsetY)], 0.0f));
        }
        if (c.Animates(AnimChannel::ScaleX) || c.Animates(AnimChannel::ScaleY)) {
            visual->SetLocalScale({restScale_.x * pose_[Channel(AnimChannel::ScaleX)],
                                   restScale_.y * pose_[Channel(AnimChannel::ScaleY)], restScale_.z});
        }
        if (c.Animates(AnimChannel::Rotation)) {
            visual->SetLocalRotation(restRotation_ * Quat::FromZ(pose_[Channel(AnimChannel::Rotation)]));
        }
    }
    if (c.Animates(AnimChannel::Alpha)) Send(AnimChannel::Alpha, alphaSink_, sentAlpha_);
    if (c.Animates(AnimChannel::Flash)) Send(AnimChannel::Flash, flashSink_, sentFlash_);
}

// Mirrors the channel tests of ApplyPose; a channel added there needs its undoing here. pose_ is
// reset first because Send reads its values from it.
void Animator::RestoreRest(const AnimatorController* controller) {
    pose_ = AnimationClip::RestPose();
    if (Transform* visual = Visual()) {
        if (controller->Animates(AnimChannel::OffsetX) || controller->Animates(AnimChannel::OffsetY)) {
            visual->SetLocalPosition(restPosition_);
        }
        if (controller->Animates(AnimChannel::ScaleX) || controller->Animates(AnimChannel::ScaleY)) {
            visual->SetLocalScale(restScale_);
        }
        if (controller->Animates(AnimChannel::Rotation)) visual->SetLocalRotation(restRotation_);
    }
    if (controller->Animates(AnimChannel::Alpha)) Send(AnimChannel::Alpha, alphaSink_, sentAlpha_);
    if (controller->Animates(AnimChannel::Flash)) Send(AnimChannel::Flash, flashSink_, sentFlash_);
}

void Animator::SetAlphaSink(std::function<void(float)> sink) {
    alphaSink_ = std::move(sink);
    // -1 lies outside the 0 to 1 that files allow for alpha keys, so the new sink gets the present
    // value even if the old one had already received it.
    sentAlpha_ = -1.0f;
    if (controller_ && controller_->Animates(AnimChannel::Alpha)) Send(AnimChannel::Alpha, alphaSink_, sentAlpha_);
}

void Animator::SetFlashSink(std::function<void(float)> sink) {
    flashSink_ = std::move(sink);
    // Forces a first send in the same way as for alpha.
    sentFlash_ = -1.0f;
    if (controller_ && controller_->Animates(AnimChannel::Flash)) Send(AnimChannel::Flash, flashSink_, sentFlash_);
}

void Animator::Send(AnimChannel channel, const std::function<void(float)>& sink, float& sent) const {
    const float value = pose_[Channel(channel)];
    // Sinks are called only on a change, so a still pose costs no calls. Without a sink `sent` is
    // left alone.
    if (!sink || value == sent) return;
    // Stored before the call, so that a sink that leads back into Send with the same value stops
    // at the test above.
    sent = value;
    sink(value);
}

}  // namespace engine
