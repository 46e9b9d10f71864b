/*
 * Makes a readable class name from a compiler type name for log lines.
 */
#include "game/core/SingletonComponent.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace quill::detail {

std::string ShortTypeName(const char* mangledName) {
    std::string name = mangledName;
#if defined(__GNUG__)
    int status = 0;
    // The demangler allocates with malloc, hence std::free; on failure the mangled name stays in
    // use.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) name = demangled.get();
#endif
    // Drop namespaces but keep template arguments whole: "quill::Popup<quill::X>" -> "Popup<quill::X>".
    const size_t templateStart = name.find('<');
    // Searching back from '<' ignores scopes inside the arguments; without a '<' the whole name is
    // searched.
    const size_t lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
    return name;
}

}  // namespace quill::detail
