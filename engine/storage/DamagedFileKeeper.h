#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace engine {

/// Moves a damaged database file out of the way under a name of its own, so that a fresh one can
/// take its place and the damaged bytes stay on disk for whoever wants to look at them.
///
/// The name is "<file>.corrupt-YYYYMMDD-HHMMSS" (UTC), with "-2", "-3", ... when that name is taken,
/// however many there are: nothing already kept aside is ever overwritten. The file's logs
/// ("-wal", "-journal") move with it under the same name unless they are empty; its "-shm" index
/// holds nothing of its own and is removed. When any move fails, the files are put back where they were and
/// nothing is lost.
class DamagedFileKeeper {
  public:
    struct Result {
        bool kept = false;
        std::filesystem::path aside;  // where the file is now, when kept
        std::string error;            // why it stayed where it was, when not kept
    };

    /// Moves `file` (and its logs) aside, naming it after `now`.
    static Result Keep(const std::filesystem::path& file, std::time_t now);
    /// The name of the `n`-th try (1, 2, ...) for `file` damaged at `now`.
    static std::filesystem::path AsideName(const std::filesystem::path& file, std::time_t now, int n);
};

}  // namespace engine
