/*
 * Starts a GET through emscripten's fetch and returns a request that shares its state with the
 * callbacks. Get allocates a Pending and hangs it on the fetch as user data, where the progress
 * callback only borrows it. Success and failure both end in Finish, which fills in the state and
 * releases the Pending and the fetch.
 */
#include "engine/net/web/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

#include "engine/core/StringFormat.h"

namespace engine {

namespace {
/// What a running fetch holds: the request's state, alive until the fetch ends.
struct Pending {
    std::shared_ptr<HttpRequest::State> state;
};

Pending* Take(emscripten_fetch_t* fetch) {
    return static_cast<Pending*>(fetch->userData);
}

void Finish(emscripten_fetch_t* fetch, bool succeeded, std::string error) {
    // Takes ownership back from the raw user data pointer, so Finish must run just once per fetch.
    std::unique_ptr<Pending> pending(Take(fetch));
    HttpRequest::State& s = *pending->state;
    s.status = fetch->status;
    // Copied before emscripten_fetch_close below, which frees the fetch's data.
    if (succeeded) s.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    s.succeeded = succeeded;
    s.error = std::move(error);
    s.progress = succeeded ? 1.0f : s.progress.load();
    // Set last, so a caller that sees the request done finds status, body and error already filled
    // in.
    s.done = true;
    emscripten_fetch_close(fetch);
}

void OnSuccess(emscripten_fetch_t* fetch) {
    if (fetch->status >= 400) {
        Finish(fetch, false, Format("HTTP status {0}", static_cast<int>(fetch->status)));
    } else {
        Finish(fetch, true, {});
    }
}

void OnError(emscripten_fetch_t* fetch) {
    const std::string error =
        fetch->status >= 400 ? Format("HTTP status {0}", static_cast<int>(fetch->status))
        : fetch->status == 0 ? std::string("no answer (refused, blocked or timed out)")
                             : Format("failed with status {0}", static_cast<int>(fetch->status));
    Finish(fetch, false, error);
}

void OnProgress(emscripten_fetch_t* fetch) {
    Pending* pending = Take(fetch);
    // The total is 0 while the size isn't known, and progress then keeps its value; 256 of 1024
    // bytes gives 0.25.
    if (fetch->totalBytes > 0) {
        pending->state->progress =
            static_cast<float>(fetch->dataOffset + fetch->numBytes) / fetch->totalBytes;
    }
}
}  // namespace

HttpRequest FetchHttpClient::Get(const std::string& url, const HttpTimeouts& timeouts) {
    auto state = std::make_shared<HttpRequest::State>(url);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The browser makes the connection itself; only the whole request's limit can be given.
    attr.timeoutMSecs = static_cast<unsigned long>(timeouts.totalSeconds * 1000.0f);
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    attr.userData = new Pending{state};
    emscripten_fetch(&attr, url.c_str());
    return HttpRequest(std::move(state));
}

}  // namespace engine
