#pragma once

#include <string>

namespace quill {

/// Where remote content packs come from, read from content/config/bundles.json. With no version
/// address the download pass is skipped.
struct BundleConfig {
    std::string AssetBundleVerURL_;            ///< The text of the current pack version; empty: no downloads.
    std::string BaseAssetBundleURL_;           ///< Pack files are fetched from here + name.
    std::string FolderName_ = "AssetBundles";  ///< Under the data folder; a plain folder name.

    /// This configuration with both addresses taken from `url` (the command line's): packs from
    /// "url/", the version text at "url/version.txt". An empty `url` changes nothing.
    BundleConfig WithUrl(const std::string& url) const;

    /// The address given on the command line for the rest of the run; empty: none.
    static const std::string& CommandLineUrl();
    static void SetCommandLineUrl(std::string url);

    template <class V>
    void Fields(V& v) {
        v("_AssetBundleVerURL", AssetBundleVerURL_);
        v("_BaseAssetBundleURL", BaseAssetBundleURL_);
        v("_FolderName", FolderName_);
    }
};

}  // namespace quill
