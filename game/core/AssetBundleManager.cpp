/*
 * Compares one remote version number with the stored one to choose, file by file, between opening
 * the bundle on disk and downloading it. OnEnable starts the version request and prepares the
 * folder; RunPass awaits one DownloadAndLoadAssetBundle after another, each reporting through a
 * bool. Opens parks the parsed content in opened_ and LoadDataFromBundle hands it to DataManager,
 * so they are called in that order. The pass does not wait for the version request: until
 * versionRead_ is set, ServerAssetVersion_ keeps its earlier value and no version is stored.
 */
#include "game/core/AssetBundleManager.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/storage/DataFolder.h"
#include "game/core/ContentDir.h"
#include "game/core/ContentPack.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/LoadingController.h"

namespace quill {

namespace {
using engine::Log;

/// A whole decimal integer that fits 32 bits, spaces around it allowed.
bool ParseVersion(const std::string& text, int& out) {
    // Trimming lets a version text that ends in a line break through: "42" plus a newline gives
    // 42.
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    const std::string digits = text.substr(begin, end - begin);
    // The longest 32-bit value, "-2147483648", has 11 characters. The limit also keeps strtoll
    // within its range, so "99999999999" is converted exactly and then refused by the INT_MAX
    // test.
    if (digits.empty() || digits.size() > 11) return false;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A minus counts only in first place with something after it: "-7" passes, "-" and "+7" do
        // not.
        const bool sign = i == 0 && digits[i] == '-' && digits.size() > 1;
        if (!sign && !std::isdigit(static_cast<unsigned char>(digits[i]))) return false;
    }
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

int Percent(float progress) {
    // The cast truncates, so 0.999 is logged as 99.
    return static_cast<int>(progress * 100);
}
}  // namespace

AssetBundleManager::AssetBundleManager()
    : client_(std::make_unique<engine::CurlHttpClient>()), writer_(std::make_unique<engine::FileWriter>()) {}

// Defined here because unique_ptr needs the complete CoreContent type to delete it, and the header
// only forward-declares that type.
AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::OnEnable() {
    if (started_) return;
    // Set once and not cleared, so disabling and re-enabling the component sends no second version
    // request.
    started_ = true;
    if (!AssetBundleVerURL_.empty()) StartSequence(GetAssetBundleVersion());
    // With no bundle address there is nothing to keep, and no folder is made.
    if (!BaseAssetBundleURL_.empty()) PrepareFolder();
}

void AssetBundleManager::PrepareFolder() {
    StreamingAssetsPath_ = (engine::DataFolder::Path() / FolderName_).string();
    Log::Info("AssetsPath: " + StreamingAssetsPath_);
    std::error_code error;
    if (std::filesystem::is_directory(StreamingAssetsPath_, error)) {
        Log::Info("Folder already exists at: " + StreamingAssetsPath_);
        return;
    }
    std::filesystem::create_directories(StreamingAssetsPath_, error);
    // Another run of the game may have made it meanwhile: what counts is that it is there.
    if (std::filesystem::is_directory(StreamingAssetsPath_)) {
        Log::Info("Folder created successfully at: " + StreamingAssetsPath_);
    } else {
        Log::Error("Error creating folder: " + (error ? error.message() : std::string("not created")));
    }
}

engine::HttpRequest AssetBundleManager::Send(const std::string& url) {
    ++requests_;
    return client_->Get(url, timeouts_);
}

engine::Sequence AssetBundleManager::GetAssetBundleVersion() {
    readingVersion_ = true;
    engine::HttpRequest request = Send(AssetBundleVerURL_);
    while (!request.IsDone()) {
        Log::Info(engine::Format("Download Progress: {0}%", Percent(request.Progress())));
        co_await engine::NextFrame();
    }
    if (request.Succeeded()) {
        Log::Info("Current Asset Version: " + request.Text());
        int version = 0;
        if (ParseVersion(request.Text(), version)) {
            ServerAssetVersion_ = version;
            versionRead_ = true;
        } else {
            Log::Error("Failed to get version: not a decimal integer: '" + request.Text() + "'");
        }
    } else {
        Log::Error("Failed to get version: " + request.Error());
    }
    readingVersion_ = false;
}

void AssetBundleManager::GetAssetBundle(const std::function<void()>& finishAction) {
    // RunPass takes the action by value: the sequence outlives this call, and a reference to the
    // caller's function could dangle by the time it is run.
    StartSequence(RunPass(finishAction));
}

engine::Sequence AssetBundleManager::RunPass(std::function<void()> finishAction) {
    // A copy: a pack that opens replaces the configuration the list belongs to.
    const std::vector<std::string> files = GameConfig::ListAssetBundleFileName();
    // Stays true when the list is empty, which is why files.empty() is tested separately before
    // the version is stored.
    bool allUpToDate = true;
    if (BaseAssetBundleURL_.empty()) {
        Log::Info("Remote bundles: no bundle address is set; the pass is skipped");
        allUpToDate = false;
    } else {
        for (const std::string& file : files) {
            bool upToDate = false;
            co_await DownloadAndLoadAssetBundle(file, &upToDate);
            allUpToDate = allUpToDate && upToDate;
        }
    }
    // Only a version that was read is worth keeping: with every bundle current, the next start
    // opens the files it has instead of downloading them all again.
    if (allUpToDate && versionRead_ && !files.empty() &&
        ServerAssetVersion_ != DataManager::CurrentAssetVersion())
        DataManager::SetCurrentAssetVersion(ServerAssetVersion_);
    // Reached by a skipped pass as well, so the finish action comes at least a frame later there
    // too.
    co_await engine::NextFrame();
    if (finishAction) finishAction();
}

engine::Sequence AssetBundleManager::DownloadAndLoadAssetBundle(std::string fileName, bool* upToDate) {
    const std::filesystem::path localPath = std::filesystem::path(StreamingAssetsPath_) / fileName;
    std::error_code error;
    // The order matters: Opens does the heavy work and may fill opened_, so it runs only when the
    // versions match and the file exists. A stored file that does not open falls through to the
    // download.
    if (ServerAssetVersion_ == DataManager::CurrentAssetVersion() &&
        std::filesystem::is_regular_file(localPath, error) && Opens(localPath)) {
        LoadDataFromBundle(localPath);
        *upToDate = true;
        co_return;
    }
    engine::HttpRequest request = Send(BaseAssetBundleURL_ + fileName);
    while (!request.IsDone()) {
        Log::Info(engine::Format("Download {0}: {1}%", fileName, Percent(request.Progress())));
        if (LoadingController* screen = LoadingController::Ins()) screen->SetProcessPad(request.Progress());
        co_await engine::NextFrame();
    }
    // Each early exit from here on leaves *upToDate at the false RunPass gave it, which keeps this
    // pass from storing the version.
    if (!request.Succeeded()) {
        Log::Error("Failed to download asset bundle: " + request.Error());
        co_return;
    }
    if (LoadingController* screen = LoadingController::Ins()) screen->SetProcessPad(1.0f);
    const engine::FileWriteHandle write = writer_->WriteAsync(localPath, request.Text());
    while (!write.IsDone()) co_await engine::NextFrame();
    if (!write.Succeeded()) {
        Log::Error(engine::Format("Failed to save asset bundle: {0}", write.Error()));
        co_return;
    }
    // Opens the saved file rather than the downloaded text, so the check covers the same path a
    // later start reads.
    if (!Opens(localPath)) co_return;
    LoadDataFromBundle(localPath);
    // Current only when the version it stands for is known.
    *upToDate = versionRead_;
}

bool AssetBundleManager::Opens(const std::filesystem::path& file) {
    std::string error;
    bool opened = false;
    // A custom opener only answers yes or no: it does not fill opened_, and LoadDataFromBundle
    // then just runs the hook.
    if (opener_) {
        opened = opener_(file, error);
    } else if (const DataManager* data = GetEntity().GetComponent<DataManager>()) {
        auto content = std::make_unique<CoreContent>();
        // Each pack is laid over ContentDir(), not over a pack opened before it, in a folder
        // beside the pack file: "a.json" is staged in "a.json.content".
        const engine::JsonResult r = ContentPack::Open(file, ContentDir(), file.string() + ".content",
                                                       data->ListLevelConfigData(), *content);
        opened = r.ok;
        error = r.error;
        if (opened) opened_ = std::move(content);
    } else {
        error = "no configuration to lay it over";
    }
    if (!opened) Log::Error("Failed to open asset bundle " + file.string() + ": " + error);
    return opened;
}

void AssetBundleManager::LoadDataFromBundle(const std::filesystem::path& file) {
    if (opened_) {
        // From now on the levels, machines and tuning come from the pack: a level built after
        // this plays with its numbers.
        if (DataManager* data = GetEntity().GetComponent<DataManager>())
            data->SetContent(std::move(*opened_));
        // Emptied so that a later call without newly opened content does not hand over the
        // moved-from object.
        opened_.reset();
        Log::Info("Content pack " + file.filename().string() + " loaded: its files replace the shipped ones");
    }
    // Runs after SetContent, so a hook that reads the configuration gets the pack's.
    if (onLoaded_) onLoaded_(file);
}

}  // namespace quill
