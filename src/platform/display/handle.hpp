#pragma once

#include "platform/base/owner.hpp"

#include <concepts>
#include <memory>
#include <stdexcept>

namespace qdl {

/// Refers to a display object that its parent owns and may remove at any time.
///
/// A handle to a removed object is false, and still safe to use: it reaches the object's empty shell, which
/// answers with its last values and on which nothing has any effect.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> object) : object_(std::move(object)) {}

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other) : object_(other.object_) {}

    explicit operator bool() const { return object_ && object_->isAlive(); }
    operator Lifetime() const { return object_ ? Lifetime(*object_) : Lifetime(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_)
            object_ = newShell();
        return *object_;
    }

    /// The same object as a `Derived`; a false handle if it is none.
    template <class Derived>
    Handle<Derived> as() const {
        return Handle<Derived>(std::dynamic_pointer_cast<Derived>(object_));
    }

    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return object_ == other.object_;
    }

private:
    template <class>
    friend class Handle;

    /// A handle that was never set acts like one whose object is gone.
    static std::shared_ptr<T> newShell() {
        if constexpr (std::is_default_constructible_v<T>) {
            auto shell = std::make_shared<T>();
            shell->remove();
            return shell;
        } else {
            throw std::logic_error("a handle was used before it was set");
        }
    }

    mutable std::shared_ptr<T> object_;
};

/// A handle to a display object, for instance to `*this`. Not for use in the object's constructor.
template <class T>
Handle<T> handleOf(T& object) {
    return Handle<T>(std::static_pointer_cast<T>(object.shared_from_this()));
}

} // namespace qdl
