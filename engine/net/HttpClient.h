#pragma once

#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

/// Limits every request keeps to, so a server that never answers cannot hold anything for ever.
struct HttpTimeouts {
    /// Seconds of wall time to make the connection.
    float connectSeconds = 5.0f;
    /// Seconds of wall time for the whole request, body included.
    float totalSeconds = 30.0f;
};

/// Sends HTTP GETs. Backends: `CurlHttpClient` (a worker thread per request) and
/// `OfflineHttpClient` (every request fails at once).
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    /// Starts a GET of `url`; returns at once.
    virtual HttpRequest Get(const std::string& url, const HttpTimeouts& timeouts) = 0;
};

/// No network: every request is done at once and failed.
class OfflineHttpClient : public HttpClient {
  public:
    HttpRequest Get(const std::string& url, const HttpTimeouts&) override {
        return HttpRequest::Failed(url, "offline: no network client");
    }
};

}  // namespace engine
