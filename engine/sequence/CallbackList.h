#pragma once

#include <cassert>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A list of (object, operation) pairs run together, such as the per-frame and per-physics-step
/// work of a level: `list.Add(*this, &Shelf::TakeStep); ... list.Remove(*this, &Shelf::TakeStep);`
///
/// - Identity is the object plus the member operation; adding twice runs twice, and Remove takes
///   the last occurrence.
/// - A run goes over the list as it was when the run began: entries added during a run first run
///   next time, entries removed during a run still run in it.
/// - An entry whose object has been destroyed (destruction requested counts) is never called and
///   is dropped from the list.
/// - Run may be re-entered (a callback running the same list runs a fresh snapshot).
/// No allocation per run once the list has reached its working size. The list does not own the
/// objects; entries hold their ids and check them before every call.
class CallbackList {
  public:
    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    /// `T` must derive from engine::Object and from the class that declares `operation`.
    template <typename T, typename Class>
    void Add(T& object, void (Class::*operation)()) {
        entries_.push_back(MakeEntry(object, operation));
    }
    template <typename T, typename Class>
    void Add(T* object, void (Class::*operation)()) {
        assert(object);
        Add(*object, operation);
    }

    /// Removes the last occurrence of the pair; false if there is none.
    template <typename T, typename Class>
    bool Remove(T& object, void (Class::*operation)()) {
        const Entry key = MakeEntry(object, operation);
        for (size_t i = entries_.size(); i-- > 0;) {
            if (Same(entries_[i], key)) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    template <typename T, typename Class>
    bool Remove(T* object, void (Class::*operation)()) {
        assert(object);
        return Remove(*object, operation);
    }

    /// True if the pair is in the list (with its object alive).
    template <typename T, typename Class>
    bool Contains(T& object, void (Class::*operation)()) const {
        const Entry key = MakeEntry(object, operation);
        for (const Entry& e : entries_) {
            if (Same(e, key) && Object::IsLive(e.id)) return true;
        }
        return false;
    }

    /// Calls every entry of the list as it is now, in order of addition.
    void Run();
    /// Entries whose objects are alive.
    int Count() const;
    void Clear() { entries_.clear(); }

  private:
    /// A member-function pointer, kept as bytes so one entry type serves every class.
    struct Operation {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    };
    struct Entry {
        void* target;                           ///< The object, as the operation's class.
        ObjectId id;                            ///< Checked before every call.
        void (*call)(void*, const Operation&);  ///< Restores the operation's type and calls it.
        Operation operation;
    };

    template <typename Class>
    static void Call(void* target, const Operation& operation) {
        void (Class::*fn)();
        std::memcpy(&fn, operation.bytes, sizeof fn);
        (static_cast<Class*>(target)->*fn)();
    }

    template <typename T, typename Class>
    static Entry MakeEntry(T& object, void (Class::*operation)()) {
        static_assert(std::is_base_of_v<Object, T>, "entries are engine objects");
        static_assert(std::is_base_of_v<Class, T>, "the operation must belong to the object");
        static_assert(sizeof(operation) <= sizeof(Operation), "member pointer larger than expected");
        Entry entry{static_cast<Class*>(&object), object.InstanceId(), &Call<Class>, {}};
        std::memset(entry.operation.bytes, 0, sizeof entry.operation.bytes);
        std::memcpy(entry.operation.bytes, &operation, sizeof operation);
        return entry;
    }

    static bool Same(const Entry& a, const Entry& b) {
        return a.id == b.id && a.call == b.call &&
               std::memcmp(a.operation.bytes, b.operation.bytes, sizeof a.operation.bytes) == 0;
    }
    void DropDestroyed();

    std::vector<Entry> entries_;
    /// Snapshots of the runs under way, stacked: a nested run appends its own after its caller's.
    std::vector<Entry> snapshots_;
};

}  // namespace engine
