#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>

/// Reads what a class depends on from the signature of its constructor or of its `Construct`.
namespace engine {

class Component;
class Container;

/// What `container` binds as `type`, or null. Throws instead when `requiredBy` is given.
[[nodiscard]] void* ResolveErased(Container& container, const std::type_info& type,
                                  const std::type_info* requiredBy);

/// Stands for any one parameter of `Client`: a reference is required, a pointer optional.
template <class Client>
struct Dependency {
    template <class T>
    requires(std::is_class_v<T> && !std::is_same_v<std::remove_cv_t<T>, Client>) operator T&()
        const {
        return *static_cast<T*>(ResolveErased(container, typeid(T), &typeid(Client)));
    }

    template <class T>
    operator T*() const {
        return static_cast<T*>(ResolveErased(container, typeid(T), nullptr));
    }

    Container& container;
};

/// A new `T`, made with the constructor that takes the fewest dependencies.
template <class T, class... Dependencies>
[[nodiscard]] T* NewInjected([[maybe_unused]] Container& container) {
    constexpr std::size_t MOST_DEPENDENCIES = 16;
    static_assert(sizeof...(Dependencies) <= MOST_DEPENDENCIES,
                  "A service needs a public constructor that takes only references and pointers");

    if constexpr (std::is_constructible_v<T, Dependencies...>) {
        return new T(Dependencies{container}...);
    } else if constexpr (sizeof...(Dependencies) <= MOST_DEPENDENCIES) {
        return NewInjected<T, Dependencies..., Dependency<T>>(container);
    }
}

template <class T, class Base, class... Parameters>
void CallInjected(T& client, void (Base::*method)(Parameters...), Container& container) {
    const Dependency<T> dependency{container};
    (client.*method)(static_cast<Parameters>(dependency)...);
}

using Injector = void (*)(Component&, Container&);

template <class T>
constexpr bool HAS_CONSTRUCT = requires {
    &T::Construct;
};

template <class T>
constexpr bool HAS_CONSTRUCTOR = requires {
    &T::Constructor;
};

/// What injects a component of type `T`; null when it asks for nothing.
template <class T>
[[nodiscard]] constexpr Injector InjectorOf() {
    if constexpr (HAS_CONSTRUCT<T> || HAS_CONSTRUCTOR<T>) {
        return [](Component& component, Container& container) {
            if constexpr (HAS_CONSTRUCTOR<T>) {
                CallInjected(static_cast<T&>(component), &T::Constructor, container);
            }
            if constexpr (HAS_CONSTRUCT<T>) {
                CallInjected(static_cast<T&>(component), &T::Construct, container);
            }
        };
    } else {
        return nullptr;
    }
}

} // namespace engine
