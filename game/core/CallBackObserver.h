#pragma once

#include <any>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace quill {

/// A callback of the topic observer: an object and one of its member operations, taking the
/// topic's data (`std::any`; empty for a topic sent without data). Two callbacks are the same when
/// they name the same object and the same operation, so a component can leave a topic with the
/// same expression it joined with. When the object is an engine object (a component), the
/// callback holds it weakly: once the object is destroyed the callback reads as dead and is never
/// called.
class CallBackObserver {
  public:
    template <class T>
    CallBackObserver(T& object, void (T::*operation)(const std::any&))
        : target_(std::make_shared<Bound<T>>(object, operation)) {}

    /// Calls the operation; does nothing when the object is gone.
    void operator()(const std::any& data) const {
        if (target_->Alive()) target_->Call(data);
    }
    bool IsAlive() const { return target_->Alive(); }
    bool operator==(const CallBackObserver& other) const { return target_->Same(*other.target_); }

  private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(const std::any& data) const = 0;
        virtual bool Alive() const = 0;
        virtual bool Same(const Target& other) const = 0;
    };

    template <class T>
    struct Bound final : Target {
        Bound(T& o, void (T::*op)(const std::any&)) : object(&o), operation(op) {
            if constexpr (std::is_base_of_v<engine::Object, T>) id = o.InstanceId();
        }
        void Call(const std::any& data) const override { (object->*operation)(data); }
        bool Alive() const override {
            if constexpr (std::is_base_of_v<engine::Object, T>) return engine::Object::IsLive(id);
            return true;
        }
        bool Same(const Target& other) const override {
            const auto* o = dynamic_cast<const Bound*>(&other);
            return o && o->object == object && o->operation == operation;
        }

        T* object;
        void (T::*operation)(const std::any&);
        engine::ObjectId id;
    };

    std::shared_ptr<const Target> target_;
};

}  // namespace quill
