#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/sequence/Behaviour.h"
#include "engine/storage/FileWriter.h"

namespace quill {

struct CoreContent;

/// The hub's remote asset-bundle service. It keeps the bundles named by the game configuration's
/// `ListAssetBundleFileName` in a folder of the data folder, reads the remote version when first
/// enabled, and, when the loading screen asks, brings each bundle up to date in turn (a download
/// polled once a frame, a background write, then opening it). Every failure is logged at error
/// level and the pass goes on with the next file; the finish action always runs.
///
/// Beyond the plain pass: requests keep connect and total timeouts; a version text that is not a
/// decimal integer is logged and ignored; bundles are written under a temporary name and renamed,
/// so a half-written file never opens; and the remote version is stored as "AssetBundleVersion"
/// once a pass has every listed bundle up to date, so the next start uses the files it has.
/// With no bundle address set, the pass is skipped with one log line.
class AssetBundleManager : public engine::Behaviour {
  public:
    /// Checks that a stored bundle opens; false with `error` set when it does not.
    using Opener = std::function<bool(const std::filesystem::path& file, std::string& error)>;

    std::string FolderName_;
    std::string AssetBundleVerURL_;
    std::string BaseAssetBundleURL_;
    std::string StreamingAssetsPath_;
    int ServerAssetVersion_ = 0;

    AssetBundleManager();
    ~AssetBundleManager() override;

    void SetHttpClient(std::unique_ptr<engine::HttpClient> client) { client_ = std::move(client); }
    void SetTimeouts(engine::HttpTimeouts timeouts) { timeouts_ = timeouts; }
    /// How a stored bundle is opened; by default it is a `ContentPack`, validated over the shipped
    /// content, whose configuration the game then plays with.
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    /// Runs for every bundle that opened (the hook for reading its content).
    void SetOnBundleLoaded(std::function<void(const std::filesystem::path&)> hook) {
        onLoaded_ = std::move(hook);
    }

    void StartDownload(const std::function<void()>& finishAction) { GetAssetBundle(finishAction); }
    /// Brings every listed bundle up to date in turn, then (a frame later) runs `finishAction`.
    void GetAssetBundle(const std::function<void()>& finishAction);
    /// Requests sent so far (for the log and for tests).
    int RequestCount() const { return requests_; }
    /// True while the version request runs.
    bool IsReadingVersion() const { return readingVersion_; }

    void OnEnable() override;

  private:
    engine::Sequence GetAssetBundleVersion();
    engine::Sequence RunPass(std::function<void()> finishAction);
    /// One bundle; sets `upToDate` when the file on disk is the current one and opened.
    engine::Sequence DownloadAndLoadAssetBundle(std::string fileName, bool* upToDate);
    void LoadDataFromBundle(const std::filesystem::path& file);
    bool Opens(const std::filesystem::path& file);
    void PrepareFolder();
    engine::HttpRequest Send(const std::string& url);

    std::unique_ptr<engine::HttpClient> client_;
    engine::HttpTimeouts timeouts_;
    Opener opener_;
    std::function<void(const std::filesystem::path&)> onLoaded_;
    std::unique_ptr<engine::FileWriter> writer_;
    std::unique_ptr<CoreContent> opened_;  ///< The content of the pack last opened, until it is loaded.
    int requests_ = 0;
    bool readingVersion_ = false;
    bool versionRead_ = false;
    bool started_ = false;
};

}  // namespace quill
