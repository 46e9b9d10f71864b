#include "engine/sequence/Behaviour.h"

#include <algorithm>
#include <cassert>

#include "engine/core/World.h"
#include "engine/sequence/SequenceRunner.h"

namespace engine {

Behaviour::~Behaviour() {
    // The runner stops our sequences when the world reports this behaviour destroyed, while the
    // derived parts their frames may use still exist; by now it is too late to run them.
    assert(firstSequence_ == UINT32_MAX && "sequences outlived their behaviour");
    CancelInvoke();
}

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
    SequenceRunner& runner = runner_ ? *runner_ : GetWorld().Service<SequenceRunner>();
    return runner.Start(*this, std::move(sequence));
}

void Behaviour::StopAllSequences() {
    if (runner_) runner_->StopAll(*this);
}

void Behaviour::Invoke(std::string_view name, float delaySeconds, Callback fn) {
    DropEndedInvokes();
    invokes_.push_back({std::string(name), Timers(GetWorld()).After(*this, delaySeconds, std::move(fn))});
}

void Behaviour::InvokeRepeating(std::string_view name, float delaySeconds, float periodSeconds, Callback fn) {
    DropEndedInvokes();
    invokes_.push_back(
        {std::string(name), Timers(GetWorld()).Every(*this, delaySeconds, periodSeconds, std::move(fn))});
}

void Behaviour::CancelInvoke(std::string_view name) {
    // Cancelling releases the callbacks' captures, whose destructors could invoke again: take the
    // entries out first.
    std::vector<NamedInvoke> cancelled;
    auto matches = [name](const NamedInvoke& i) { return i.name == name; };
    std::copy_if(invokes_.begin(), invokes_.end(), std::back_inserter(cancelled), matches);
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), matches), invokes_.end());
    for (NamedInvoke& i : cancelled) i.timer.Cancel();
}

void Behaviour::CancelInvoke() {
    std::vector<NamedInvoke> cancelled;
    cancelled.swap(invokes_);
    for (NamedInvoke& i : cancelled) i.timer.Cancel();
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [name](const NamedInvoke& i) { return i.name == name && i.timer.IsPending(); });
}

bool Behaviour::IsInvoking() const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [](const NamedInvoke& i) { return i.timer.IsPending(); });
}

void Behaviour::DropEndedInvokes() {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const NamedInvoke& i) { return !i.timer.IsPending(); }),
                   invokes_.end());
}

}  // namespace engine
