// A downloaded content pack: a manifest and configuration files laid over a copy of the shipped
// configuration and loaded with the same loaders. Whatever the bytes, the pack opens or is refused
// with an error, and never writes outside its staging folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "game/core/ContentDir.h"
#include "game/core/ContentPack.h"
#include "game/core/CoreContent.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quill::CoreContent shipped = [] {
        quill::fuzz::SilenceLog();
        quill::CoreContent loaded;
        if (!quill::CoreContent::Load(quill::ContentDir(), loaded)) std::abort();
        return loaded;
    }();
    const auto pack = quill::fuzz::WriteScratchFile("bundle.pack", data, size);
    const std::filesystem::path staging = quill::fuzz::ScratchDir() / "bundle.pack.content";
    quill::CoreContent out;
    (void)quill::ContentPack::Open(pack, quill::ContentDir(), staging, shipped.levels, out);
    // Nothing may land beside the staging folder (a file named "../x" in a pack).
    for (const auto& entry : std::filesystem::directory_iterator(quill::fuzz::ScratchDir())) {
        const auto name = entry.path().filename();
        if (name != "bundle.pack" && name != "bundle.pack.content") std::abort();
    }
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
    return 0;
}
