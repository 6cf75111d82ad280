#pragma once

#include <concepts>
#include <cstddef>

#include "engine/scene/Owner.h"

namespace engine {

[[noreturn]] void ThrowEmptyHandle(const char* accessor);

/// A reference to an Owner that reads as empty once the target is destroyed. It is set from a
/// reference or a pointer, and `T` may be incomplete where it is only declared or followed.
/// Following an empty handle throws, which ends the running hook or task with a logged error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}

    Handle(T* target) : _target(target) {
        if (target != nullptr) {
            _life = static_cast<const Owner*>(target)->Life();
        }
    }

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    /// Null when the handle is empty.
    [[nodiscard]] T* Get() const { return _life.IsAlive() ? _target : nullptr; }

    explicit operator bool() const { return _life.IsAlive(); }

    T* operator->() const {
        if (!_life.IsAlive()) {
            ThrowEmptyHandle(__PRETTY_FUNCTION__);
        }
        return _target;
    }

    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

} // namespace engine
