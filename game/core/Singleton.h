#pragma once

#include <memory>

namespace quill {

namespace detail {
/// Registers a class-wide reset to run in `ResetSingletons` (once per type).
void RegisterSingletonReset(void (*reset)());
/// Empties every `Singleton<T>` made so far, so that the next `Instance()` builds a fresh one.
void ResetSingletons();
}  // namespace detail

/// A class-wide single instance of a plain class `T`, made with its default constructor on first
/// use and kept for the run (until `ResetClassState`).
template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance) {
            instance = std::make_unique<T>();
            if (!registered_) {
                registered_ = true;
                detail::RegisterSingletonReset(&ResetClassState);
            }
        }
        return *instance;
    }

    static void ResetClassState() { instance.reset(); }

  private:
    static inline std::unique_ptr<T> instance;
    static inline bool registered_ = false;
};

}  // namespace quill
