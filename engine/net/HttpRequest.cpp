/*
 * Handles read a `State` that is filled elsewhere. The result getters go through `IsDone`, whose
 * acquire load pairs with the release store of `done`, so they see finished fields or return an
 * empty value.
 */
#include "engine/net/HttpRequest.h"

#include <chrono>
#include <thread>

#include "engine/core/Lockstep.h"

namespace engine {

namespace {
// The getters return references, so the empty answer needs an object that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

HttpRequest HttpRequest::Failed(std::string url, std::string error) {
    auto state = std::make_shared<State>(std::move(url));
    state->error = std::move(error);
    state->done.store(true, std::memory_order_release);
    return HttpRequest(std::move(state));
}

const std::string& HttpRequest::Url() const {
    return state_ ? state_->url : Empty();
}

// In lockstep this blocks until the request ends, and so do the getters built on it; otherwise it
// only polls. An empty handle is never done.
bool HttpRequest::IsDone() const {
    if (!state_) return false;
    // The worker's own timeouts bound the wait.
    while (Lockstep::On() && !state_->done.load(std::memory_order_acquire)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return state_->done.load(std::memory_order_acquire);
}

float HttpRequest::Progress() const {
    return state_ ? state_->progress.load(std::memory_order_relaxed) : 0.0f;
}

bool HttpRequest::Succeeded() const {
    return IsDone() && state_->succeeded;
}

const std::string& HttpRequest::Error() const {
    return IsDone() ? state_->error : Empty();
}

long HttpRequest::Status() const {
    return IsDone() ? state_->status : 0;
}

const std::string& HttpRequest::Text() const {
    return IsDone() ? state_->body : Empty();
}

}  // namespace engine
