#pragma once

#include "engine/net/HttpClient.h"

namespace engine {

/// HTTP in the browser build, through the page's fetch: the request runs in the browser and its
/// answer arrives between frames, so polling `IsDone` once a frame works as on the desktop. The
/// same rules as the desktop client: a status of 400 or more fails, and so does the whole-request
/// timeout. The page's origin rules apply (a bundle server on another origin must allow it).
class FetchHttpClient : public HttpClient {
  public:
    HttpRequest Get(const std::string& url, const HttpTimeouts& timeouts) override;
};

}  // namespace engine
