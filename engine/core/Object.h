#pragma once

#include <cstdint>

namespace engine {

/// Identity of a live engine object: a slot and the generation the slot had when the object took it.
/// A destroyed object's slot gets a new generation, so an old id never names a newer object.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< 0 = no object.

    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

/// Base of everything a weak handle can point to (entities and components). Registers itself in a
/// slot table on construction; `MarkDestroyed` retires the id so every handle to it reads as empty.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// This object's identity; named so that game classes keep `Id` for their own ids.
    ObjectId InstanceId() const { return id_; }
    /// False once destruction has been requested, even before the memory goes at the end of the frame.
    bool IsAlive() const { return alive_; }

    /// True if `id` still names a live object.
    static bool IsLive(ObjectId id);
    /// Number of live objects; for leak checks in tests.
    static uint32_t LiveCount();

protected:
    friend class World;
    void MarkDestroyed();

private:
    ObjectId id_;
    bool alive_ = true;
};

/// A handle that reads as empty once its target has been destroyed (or its destruction requested).
/// Cheap to copy; never dangles. `T` must derive from `Object`.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : target_(target), id_(target ? target->InstanceId() : ObjectId{}) {}  // NOLINT: implicit by design
    WeakRef(T& target) : WeakRef(&target) {}                                         // NOLINT

    /// The target, or nullptr once it is gone.
    T* Get() const { return (target_ && Object::IsLive(id_)) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { *this = WeakRef(); }

    /// Two handles are equal when they were made from the same object (alive or not).
    bool operator==(const WeakRef& o) const { return id_ == o.id_; }
    bool operator==(const T* o) const { return o ? id_ == o->InstanceId() : Get() == nullptr; }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
