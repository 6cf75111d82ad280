#pragma once

#include <utility>

#include "engine/scene/Event.h"

namespace core {

/// A value that announces its changes.
template <class T>
class Observable {
public:
    explicit Observable(T initialValue = T()) : _value(std::move(initialValue)) {}

    [[nodiscard]] const T& Value() const { return _value; }

    /// Does nothing for a value equal to the current one.
    void SetValue(T value) {
        if (value != _value) {
            _value = std::move(value);
            OnChanged.Invoke(_value);
        }
    }

    engine::Event<T> OnChanged;

private:
    T _value;
};

} // namespace core
