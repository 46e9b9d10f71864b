#pragma once

#include "engine/net/HttpClient.h"

namespace engine {

/// HTTP over libcurl: each GET runs on its own worker thread, which ends by itself when the
/// request is done, fails, times out or is cancelled (its last handle dropped). A status of 400
/// or more is a failure, as is a body shorter than the length the server announced.
class CurlHttpClient : public HttpClient {
  public:
    CurlHttpClient();
    HttpRequest Get(const std::string& url, const HttpTimeouts& timeouts) override;
};

}  // namespace engine
