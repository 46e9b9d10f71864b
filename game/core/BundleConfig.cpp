/*
 * Derives both download addresses from one base address and holds the command line's base for the
 * run.
 */
#include "game/core/BundleConfig.h"

namespace quill {

namespace {
std::string& CommandLine() {
    static std::string url;
    return url;
}
}  // namespace

BundleConfig BundleConfig::WithUrl(const std::string& url) const {
    BundleConfig out = *this;
    if (url.empty()) return out;
    // Both "packs" and "packs/" give the base "packs/", since file names are appended to it
    // directly.
    out.BaseAssetBundleURL_ = url.back() == '/' ? url : url + "/";
    out.AssetBundleVerURL_ = out.BaseAssetBundleURL_ + "version.txt";
    return out;
}

const std::string& BundleConfig::CommandLineUrl() {
    return CommandLine();
}

void BundleConfig::SetCommandLineUrl(std::string url) {
    CommandLine() = std::move(url);
}

}  // namespace quill
