// The browser build has no libcurl. Code that asks for the desktop's default client by name (the
// asset bundles' manager does) gets the browser's fetch under it, with the same rules.
#include "engine/net/CurlHttpClient.h"

#include "engine/net/web/FetchHttpClient.h"

namespace engine {

CurlHttpClient::CurlHttpClient() = default;

HttpRequest CurlHttpClient::Get(const std::string& url, const HttpTimeouts& timeouts) {
    return FetchHttpClient().Get(url, timeouts);
}

}  // namespace engine
