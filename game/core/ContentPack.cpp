/*
 * Turns a pack file into a complete game configuration by laying its files over a copy of the
 * shipped ones. Open parses the pack, checks its manifest, stages the merged config folder, loads
 * that folder through CoreContent and compares its shape with the shipped levels. Each step runs
 * only if those before it succeeded, and the caller's content is replaced only at the very end.
 */
#include "game/core/ContentPack.h"

#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace quill {

namespace fs = std::filesystem;
using engine::JsonResult;

namespace {

JsonResult Fail(const fs::path& pack, const std::string& message) {
    return {false, pack.string() + ": " + message};
}

/// A .json file under config/, with no way out of it.
bool IsConfigFile(const std::string& name) {
    const fs::path path(name);
    // Stage joins the name onto the staging folder: an absolute path would replace that folder
    // altogether, and a ".." part, refused below, would climb out of it.
    if (path.is_absolute() || path.extension() != ".json") return false;
    auto part = path.begin();
    if (part == path.end() || *part != "config") return false;
    for (++part; part != path.end(); ++part) {
        if (*part == ".." || *part == "." || part->empty()) return false;
    }
    return std::distance(path.begin(), path.end()) >= 2;
}

JsonResult CheckManifest(const fs::path& pack, const ContentPack& data) {
    const std::vector<std::string>& listed = data.Manifest_.Files_;
    if (listed.empty())
        return Fail(pack, "field _Manifest._Files: missing or empty: the pack changes nothing");
    // Manifest and pack have to name the same files, so the check runs both ways. As a set, a name
    // listed twice counts once.
    const std::set<std::string> names(listed.begin(), listed.end());
    for (const std::string& name : listed) {
        if (!IsConfigFile(name))
            return Fail(pack, "field _Manifest._Files: \"" + name + "\" is not a .json file under config/");
        if (!data.Files_.count(name))
            return Fail(pack, "field _Files: \"" + name + "\" is listed but not in the pack");
    }
    for (const auto& [name, text] : data.Files_) {
        if (!names.count(name)) return Fail(pack, "field _Files: \"" + name + "\" is not in the manifest");
    }
    return {};
}

JsonResult Stage(const fs::path& pack, const ContentPack& data, const fs::path& shippedDir,
                 const fs::path& stagingDir) {
    std::error_code error;
    // Cleared first so that files from an earlier staging do not mix in; the copy below also
    // reports an error for a file that already exists.
    fs::remove_all(stagingDir, error);
    fs::create_directories(stagingDir, error);
    if (!error) fs::copy(shippedDir / "config", stagingDir / "config", fs::copy_options::recursive, error);
    if (error) return Fail(pack, "cannot lay it out in " + stagingDir.string() + ": " + error.message());
    for (const auto& [name, text] : data.Files_) {
        const fs::path file = stagingDir / name;
        // A pack may add a subfolder the shipped config lacks. If the folder cannot be made, the
        // stream fails to open and the test after close reports it.
        fs::create_directories(file.parent_path(), error);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a write that fails only at that point still shows in the
        // test below.
        out.close();
        if (!out) return Fail(pack, "cannot write " + file.string());
    }
    return {};
}

/// The player's record is kept per level and per machine: a pack may change their numbers, not
/// how many there are.
JsonResult CheckShape(const fs::path& pack, const std::vector<LevelConfig>& shipped,
                      const CoreContent& loaded) {
    if (loaded.levels.size() != shipped.size())
        return Fail(pack, "field _ListLevelConfigData: a pack keeps the shipped number of levels");
    // Equal level counts make index i valid in both lists. A pack that gives a level 6 machines
    // where the shipped one has 5 is refused.
    for (size_t i = 0; i < shipped.size(); ++i) {
        if (loaded.levels[i].ListFunctionalAreaConfig_.size() != shipped[i].ListFunctionalAreaConfig_.size())
            return Fail(pack, "level " + std::to_string(i) +
                                  ": field _ListFunctionalAreaConfig: a pack keeps the shipped machines");
    }
    return {};
}

}  // namespace

JsonResult ContentPack::Open(const fs::path& packFile, const fs::path& shippedDir, const fs::path& stagingDir,
                             const std::vector<LevelConfig>& shipped, CoreContent& out) {
    std::ifstream in(packFile, std::ios::binary);
    if (!in) return Fail(packFile, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    ContentPack data;
    if (JsonResult r = engine::Json::Read(text.str(), data); !r) return Fail(packFile, r.error);
    // Runs before anything is written, so a pack with a bad manifest leaves the staging folder
    // untouched.
    if (JsonResult r = CheckManifest(packFile, data); !r) return r;
    JsonResult result = Stage(packFile, data, shippedDir, stagingDir);
    // Loading into a local keeps the caller's object unchanged when the load or the shape check
    // fails.
    CoreContent loaded;
    if (result) {
        result = CoreContent::Load(stagingDir, loaded);
        // Puts the pack file's path in front, since Load is given only the staging folder.
        if (!result) result = Fail(packFile, result.error);
    }
    if (result) result = CheckShape(packFile, shipped, loaded);
    // A failed pack leaves no staged folder behind, while a successful one keeps it. The removal
    // has its own error code so that the caller still gets the original failure.
    if (!result) {
        std::error_code ignored;
        fs::remove_all(stagingDir, ignored);
        return result;
    }
    out = std::move(loaded);
    return {};
}

}  // namespace quill
