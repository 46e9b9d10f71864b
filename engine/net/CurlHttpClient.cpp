/*
 * Each `Get` starts a detached thread that performs one blocking curl transfer and writes into a
 * shared `State`. The caller's handles hold an `Owner` instead, whose destruction raises
 * `cancelled`; the curl callbacks read that flag and stop the transfer. `done` is stored last and
 * tells the handles that the result may be read.
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace engine {

namespace {

using State = HttpRequest::State;

// A return other than the chunk's size makes libcurl stop with a write error, which is how the 0
// cancels.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<State*>(user);
    if (state->cancelled.load(std::memory_order_relaxed)) return 0;
    state->body.append(data, size * count);
    return size * count;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* state = static_cast<State*>(user);
    // `total` is 0 while the length is unknown, and progress then stays as it was.
    if (total > 0)
        state->progress.store(static_cast<float>(now) / static_cast<float>(total), std::memory_order_relaxed);
    // Non-zero aborts the transfer: nobody holds the request any more.
    return state->cancelled.load(std::memory_order_relaxed) ? 1 : 0;
}

void Run(const std::shared_ptr<State>& state, HttpTimeouts timeouts) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        state->error = "cannot start an HTTP request";
        state->done.store(true, std::memory_order_release);
        return;
    }
    char message[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, state->url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which does not work with transfers on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectSeconds * 1000));
    // 30 seconds become 30000 ms. To libcurl a 0 here means no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.totalSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, state.get());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, state.get());
    const CURLcode code = curl_easy_perform(curl);
    // Read after a failure too, so a 404 keeps its status beside the error.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &state->status);
    if (code == CURLE_OK) {
        state->succeeded = true;
        state->progress.store(1.0f, std::memory_order_relaxed);
    } else {
        state->error = message[0] ? message : curl_easy_strerror(code);
        state->body.clear();
    }
    curl_easy_cleanup(curl);
    // Release order publishes the plain fields written above, so nothing may be written to the
    // state after this store.
    state->done.store(true, std::memory_order_release);
}

/// Cancels the request when the last handle goes; the worker keeps the state alive until it ends.
struct Owner {
    std::shared_ptr<State> state;
    ~Owner() { state->cancelled.store(true, std::memory_order_relaxed); }
};

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpRequest CurlHttpClient::Get(const std::string& url, const HttpTimeouts& timeouts) {
    auto state = std::make_shared<State>(url);
    // The thread holds its own copies, since it may outlive this call and the handles.
    std::thread([state, timeouts] { Run(state, timeouts); }).detach();
    // The handles share an owner whose end cancels; they read the state through an aliasing pointer.
    auto owner = std::make_shared<Owner>();
    // The worker gets the state but not the owner; if it held the owner, dropping the last handle
    // would cancel nothing.
    owner->state = state;
    return HttpRequest(std::shared_ptr<State>(owner, owner->state.get()));
}

}  // namespace engine
