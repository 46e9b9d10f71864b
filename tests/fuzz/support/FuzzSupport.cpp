#include "tests/fuzz/support/FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"
#include "game/core/ContentDir.h"

namespace quill::fuzz {

namespace fs = std::filesystem;

namespace {

class NullSink final : public engine::LogSink {
  public:
    void Write(engine::LogLevel, std::string_view) override {}
};

/// $TMPDIR when set; else memory-backed /dev/shm where there is one, since every input is written
/// to a file and read back and a disk-backed folder makes that most of a run's time.
fs::path Base() {
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm")) return "/dev/shm";
    return fs::temp_directory_path();
}

/// Removes the scratch folder at exit. libFuzzer leaves through exit() after a run, so static
/// destruction happens; after a crash the folder stays, which helps reproduce it.
class Scratch {
  public:
    Scratch() {
        std::string pattern = (Base() / "quill-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

}  // namespace

void SilenceLog() {
    static NullSink sink;
    engine::Log::SetSink(&sink);
}

const fs::path& ScratchDir() {
    static const Scratch scratch;
    return scratch.Path();
}

void CopyContent(const fs::path& relative) {
    const fs::path target = ScratchDir() / relative;
    fs::create_directories(target.parent_path());
    fs::copy(ContentDir() / relative, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

fs::path WriteScratchFile(const fs::path& relative, const std::uint8_t* data, std::size_t size) {
    const fs::path file = ScratchDir() / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

}  // namespace quill::fuzz
