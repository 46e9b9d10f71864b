#pragma once

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A pool of reusable objects, typically pointers or handles to entities that are costly to build.
///
/// Nothing is created ahead: `Get` creates only when no released object is waiting. Released
/// objects are handed out again newest first, so the object most likely to still be warm (and
/// positioned, parented, sized) is the one reused. At most `maxSize` released objects are kept;
/// a release beyond that destroys the object instead of keeping it.
///
/// The pool does not own what its objects point to beyond calling the actions: `onDestroy` is
/// where a pointer's target is freed. Main thread only.
template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    /// `create` makes a new object (required). `onGet` runs on every object handed out, `onRelease`
    /// on every object given back, `onDestroy` on every object the pool lets go of for good.
    /// `defaultCapacity` reserves room for that many waiting objects; `maxSize` (> 0) is the most
    /// kept waiting.
    explicit ObjectPool(Create create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {},
                        std::size_t defaultCapacity = 10, std::size_t maxSize = 10000)
        : create_(std::move(create)),
          onGet_(std::move(onGet)),
          onRelease_(std::move(onRelease)),
          onDestroy_(std::move(onDestroy)),
          maxSize_(maxSize) {
        assert(create_ && "ObjectPool needs a create action");
        assert(maxSize_ > 0 && "ObjectPool needs room for at least one object");
        inactive_.reserve(std::min(defaultCapacity, maxSize_));
    }

    /// Destroys the waiting objects; objects still handed out are the caller's to release or free.
    ~ObjectPool() { Clear(); }

    // A copy would hold the same waiting objects twice and destroy them twice.
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// The most recently released object, or a new one when none is waiting.
    T Get() {
        T item = TakeOrCreate();
        if (onGet_) onGet_(item);
        return item;
    }

    /// Gives `item` back. Releasing an object that is already waiting in the pool, or more objects
    /// than were handed out, is a programmer error: asserted in debug builds, ignored in release
    /// builds so that the pool never hands the same object out twice.
    void Release(T item) {
        if (CountActive() == 0 || IsWaiting(item)) {
            assert(false && "ObjectPool: object released twice or not from this pool");
            return;
        }
        if (onRelease_) onRelease_(item);
        if (inactive_.size() < maxSize_) {
            inactive_.push_back(std::move(item));
        } else {
            DestroyOne(item);
        }
    }

    /// Destroys every waiting object. Objects handed out stay counted until they come back.
    void Clear() {
        std::vector<T> waiting;
        waiting.swap(inactive_);
        for (T& item : waiting) DestroyOne(item);
    }

    /// Objects created and not yet destroyed, handed out or waiting.
    std::size_t CountAll() const { return countAll_; }
    /// Objects handed out and not yet released.
    std::size_t CountActive() const { return countAll_ - inactive_.size(); }
    /// Objects waiting in the pool.
    std::size_t CountInactive() const { return inactive_.size(); }

private:
    T TakeOrCreate() {
        if (inactive_.empty()) {
            ++countAll_;
            return create_();
        }
        T item = std::move(inactive_.back());
        inactive_.pop_back();
        return item;
    }

    bool IsWaiting(const T& item) const {
        if constexpr (std::equality_comparable<T>) {
            return std::find(inactive_.begin(), inactive_.end(), item) != inactive_.end();
        } else {
            return false;
        }
    }

    void DestroyOne(T& item) {
        --countAll_;
        if (onDestroy_) onDestroy_(item);
    }

    Create create_;
    Action onGet_;
    Action onRelease_;
    Action onDestroy_;
    std::size_t maxSize_;
    std::size_t countAll_ = 0;
    std::vector<T> inactive_;  // back() is the newest
};

}  // namespace engine
