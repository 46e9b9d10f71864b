#pragma once

// The one place the engine includes the coroutine support library. A toolchain whose library
// still keeps it under <experimental/coroutine> (older browser toolchains) is served here too, so
// the rest of the engine only ever names engine::co::*.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::co
#endif
