#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace engine {

/// One HTTP GET running on a worker thread. The main loop polls `IsDone` once a frame; until then
/// only `Progress` may be read. After `IsDone` the result fields are fixed. Every copy of the
/// handle sees the same request; the last one dropped cancels a request still running (the worker
/// notices within a fraction of a second and ends on its own).
class HttpRequest {
  public:
    struct State;

    /// A request for nothing: done at once, failed with `error`.
    static HttpRequest Failed(std::string url, std::string error);
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    const std::string& Url() const;
    bool IsDone() const;
    /// Share of the body received, 0..1; 0 while the size is not known.
    float Progress() const;
    /// Done, answered 2xx, and the whole body arrived.
    bool Succeeded() const;
    /// Why it failed (timeout, refused, HTTP status, truncated body...); empty on success.
    const std::string& Error() const;
    /// The HTTP status, 0 if no answer came.
    long Status() const;
    /// The body, as text or bytes (the same string).
    const std::string& Text() const;

  private:
    std::shared_ptr<State> state_;
};

/// What the worker and the handles share. Written by the worker only; `done` publishes the rest.
struct HttpRequest::State {
    explicit State(std::string u) : url(std::move(u)) {}
    const std::string url;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::atomic<float> progress{0};
    bool succeeded = false;
    long status = 0;
    std::string error;
    std::string body;
};

}  // namespace engine
