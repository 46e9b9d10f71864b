#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/core/CoreContent.h"

namespace quill {

/// A remote content pack: configuration files that take the place of the shipped ones, so that a
/// designer can retune the game without a new build. One JSON document:
///   {"_Manifest": {"_Name": "spring prices", "_Files": ["config/machines/jelly_blender.json"]},
///    "_Files": {"config/machines/jelly_blender.json": "<the file's JSON text>"}}
/// Every file the manifest lists is in "_Files" and every file there is listed; each is a .json
/// file under config/. A pack opens when the shipped configuration with its files in place loads
/// as the shipped one does (the same loaders, the same checks) and keeps the shipped levels and
/// machines, so a player's record still fits it.
class ContentPack {
  public:
    struct Manifest {
        std::string Name_;
        std::vector<std::string> Files_;

        template <class V>
        void Fields(V& v) {
            v("_Name", Name_);
            v("_Files", Files_);
        }
    };

    Manifest Manifest_;
    std::map<std::string, std::string> Files_;

    template <class V>
    void Fields(V& v) {
        v("_Manifest", Manifest_);
        v("_Files", Files_);
    }

    /// Opens the pack in `packFile` over the content in `shippedDir`: its files are laid over a
    /// copy of the shipped config/ folder in `stagingDir` (kept when the pack opens, removed when
    /// it does not) and the result loaded into `out`, which must keep the levels of `shipped` and
    /// their machines. Every error names the pack, and the file and field where there is one.
    static engine::JsonResult Open(const std::filesystem::path& packFile,
                                   const std::filesystem::path& shippedDir,
                                   const std::filesystem::path& stagingDir,
                                   const std::vector<LevelConfig>& shipped, CoreContent& out);
};

}  // namespace quill
