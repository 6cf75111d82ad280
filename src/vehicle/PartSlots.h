#pragma once

#include <tuple>

#include "engine/scene/SceneObject.h"

namespace vehicle {

struct Drovik_TryGetComponentInChildren {
    /// The first `T` on a direct child, or null. Grandchildren are not searched.
    template <class T>
    [[nodiscard]] static T* Get(const engine::SceneObject& object) {
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (T* match = object.Child(i).Get<T>()) {
                return match;
            }
        }
        return nullptr;
    }
};

/// One slot for each kind of part, which the part fills when it registers. Of two parts of a kind
/// the later one stays.
template <class... Parts>
class PartSlots {
public:
    template <class T>
    void Fill(T& part) {
        std::get<engine::Handle<T>>(_slots) = part;
    }

    /// Null when the slot is empty.
    template <class T>
    [[nodiscard]] T* Get() const {
        return std::get<engine::Handle<T>>(_slots).Get();
    }

    /// Also finds a part on a direct child of `holder` that has not registered yet.
    template <class T>
    [[nodiscard]] T* Find(const engine::SceneObject& holder) const {
        T* part = Get<T>();
        return part != nullptr ? part : Drovik_TryGetComponentInChildren::Get<T>(holder);
    }

private:
    std::tuple<engine::Handle<Parts>...> _slots;
};

} // namespace vehicle
