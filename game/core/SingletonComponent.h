#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace quill {

namespace detail {
/// `T`'s unqualified class name ("PopupManager"), for log lines.
std::string ShortTypeName(const char* mangledName);
}  // namespace detail

/// Base of a scene component `T` that others reach class-wide: `T::Instance()` is the first live
/// component of type `T` on an active entity of the loaded scenes, found on first use and kept
/// while it lives. With none, it logs "T == null" each time it is asked and returns nullptr.
/// The kept handle is weak, so a destroyed instance is searched for again, never used.
/// No creation hook of its own: a subclass that needs one writes it.
template <class T>
class SingletonComponent : public engine::Component {
  public:
    static T* Instance() {
        if (T* live = instance.Get()) return live;
        engine::World* world = engine::World::Current();
        instance = world ? world->FindFirst<T>() : nullptr;
        if (!instance) engine::Log::Error(detail::ShortTypeName(typeid(T).name()) + " == null");
        return instance.Get();
    }

    /// Forgets the kept instance. Each type keeps its own; a destroyed one is forgotten anyway.
    static void ResetClassState() { instance.Reset(); }

  private:
    static inline engine::WeakRef<T> instance;
};

}  // namespace quill
