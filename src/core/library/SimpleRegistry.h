#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Event.h"

namespace core {

/// A list without repeats that announces what joins and leaves it.
template <class T>
class SimpleRegistry {
public:
    void Add(T value) {
        if (std::ranges::find(_list, value) == _list.end()) {
            _list.push_back(value);
            OnAdded.Invoke(value);
        }
    }

    /// Whether it was there.
    bool Remove(T value) {
        const bool wasListed = std::erase(_list, value) > 0;
        if (wasListed) {
            OnRemoved.Invoke(value);
        }
        return wasListed;
    }

    /// Announces nothing.
    void Clear() { _list.clear(); }

    [[nodiscard]] int Count() const { return static_cast<int>(_list.size()); }
    [[nodiscard]] const std::vector<T>& List() const { return _list; }

    engine::Event<T> OnAdded;
    engine::Event<T> OnRemoved;

private:
    std::vector<T> _list;
};

} // namespace core
