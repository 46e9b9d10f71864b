#pragma once

#include <filesystem>
#include <functional>

namespace engine {

/// A folder of the browser build's file system kept in the page's IndexedDB, so that the
/// preference store (SQLite's file, as on the desktop) and the other files of the data folder
/// outlive the page. Files are read and written in memory as usual; `Mount` brings the stored
/// copy in before the game starts, and `Flush` writes what changed back (the browser does it in
/// the background, between frames).
class BrowserFolder {
  public:
    /// Mounts `folder` and reads its stored files; `ready(persistent)` runs once they are in, with
    /// false when the browser keeps nothing (private browsing, no IndexedDB): the game then runs
    /// on an empty folder that lasts the session.
    static void Mount(const std::filesystem::path& folder, std::function<void(bool persistent)> ready);
    /// Writes the folder's changes to the page's storage; a flush asked for while one runs follows it.
    static void Flush();
    /// True once `Mount` is done and the folder is kept.
    static bool IsPersistent();
};

}  // namespace engine
