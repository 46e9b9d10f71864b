#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/pool/ObjectPool.h"

namespace quill {

/// A small pool of user-interface items (rows of a list, icons, floating texts): items are made
/// on demand by `create`, handed out with `Get`, given back one by one or all at once, and reused
/// newest first. Unlike the engine's pool it remembers the items handed out, so a list that is
/// rebuilt can give every row back with `ReleaseAll` before taking the ones it needs.
///
/// Items are pointers the pool does not own (a UI node belongs to its canvas); `onGet` and
/// `onRelease` typically show and hide them. Main thread only.
template <class T>
class SimplePool {
  public:
    using Create = std::function<T*()>;
    using Action = std::function<void(T&)>;

    explicit SimplePool(Create create, Action onGet = {}, Action onRelease = {})
        : pool_([create = std::move(create)] { return create(); },
                [onGet = std::move(onGet)](T*& item) {
                    if (onGet) onGet(*item);
                },
                [onRelease = std::move(onRelease)](T*& item) {
                    if (onRelease) onRelease(*item);
                }) {}

    SimplePool(const SimplePool&) = delete;
    SimplePool& operator=(const SimplePool&) = delete;

    /// A waiting item, or a new one.
    T& Get() {
        T* item = pool_.Get();
        active_.push_back(item);
        return *item;
    }
    /// Gives `item` back; false (and nothing done) when it is not handed out by this pool.
    bool Release(T& item) {
        const auto it = std::find(active_.begin(), active_.end(), &item);
        if (it == active_.end()) return false;
        active_.erase(it);
        pool_.Release(&item);
        return true;
    }
    /// Gives back every item handed out, in the order they were taken.
    void ReleaseAll() {
        std::vector<T*> items;
        items.swap(active_);
        for (T* item : items) pool_.Release(item);
    }

    /// The items handed out, in the order they were taken.
    const std::vector<T*>& Active() const { return active_; }
    std::size_t CountActive() const { return active_.size(); }
    std::size_t CountInactive() const { return pool_.CountInactive(); }
    std::size_t CountAll() const { return pool_.CountAll(); }

  private:
    engine::ObjectPool<T*> pool_;
    std::vector<T*> active_;
};

}  // namespace quill
