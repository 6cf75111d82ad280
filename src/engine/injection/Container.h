#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/injection/Injection.h"
#include "engine/injection/Lifecycle.h"
#include "engine/scene/Component.h"

namespace engine {

/// Holds one instance of each service of the project or of a scene, and hands them to whoever
/// names them in a constructor or a `Construct` method. What it lacks is asked of its parent.
///
///     container.Bind<SaveService, ISaveService>();
///     container.BindInstance<IAudioService>(*audioService);
class Container final : public Owner {
public:
    explicit Container(Container* parent = nullptr);
    ~Container() override;

    /// Binds one `T`, which the container makes and owns, as itself and as each of `Interfaces`.
    template <class T, class... Interfaces>
    void Bind() {
        constexpr bool hasLifecycle = std::is_base_of_v<IInitializable, T> ||
                                      std::is_base_of_v<ITickable, T> ||
                                      std::is_base_of_v<IDisposable, T>;
        Service& service = AddService<T, Interfaces...>();
        service.isEager = hasLifecycle;
        service.create = [](Container& container) -> void* { return NewInjected<T>(container); };
        service.destroy = [](void* instance) { delete static_cast<T*>(instance); };
    }

    /// Binds a component or a config, which must outlive the container's use of it, as itself and
    /// as each of `Interfaces`.
    template <class... Interfaces, class T>
    void BindInstance(T& instance) {
        using Plain = std::remove_const_t<T>;
        AddService<Plain, Interfaces...>().instance = const_cast<Plain*>(&instance);
    }

    /// Throws when nothing is bound.
    template <class T>
    [[nodiscard]] T& Resolve() {
        return *static_cast<T*>(ResolveErased(*this, typeid(T), &typeid(Container)));
    }

    template <class T>
    [[nodiscard]] T* TryResolve() {
        return static_cast<T*>(ResolveErased(*this, typeid(T), nullptr));
    }

    /// The life of the services, in this order; the scene's context drives it.
    void CreateServices();
    void Initialize();
    void Tick();
    void Dispose();

private:
    friend void* ResolveErased(Container& container, const std::type_info& type,
                               const std::type_info* requiredBy);

    struct Service {
        const std::type_info* type = nullptr;
        void* instance = nullptr;
        void* (*create)(Container&) = nullptr;
        void (*destroy)(void*) = nullptr;
        Owner* (*asOwner)(void*) = nullptr;
        bool isEager = true;
        bool isBeingCreated = false;
        bool isReady = false;
    };

    struct Binding {
        Service* service;
        void* (*convert)(void*);
    };

    template <class T, class As>
    static void* Convert(void* instance) {
        return static_cast<As*>(static_cast<T*>(instance));
    }

    template <class T, class... Interfaces>
    Service& AddService() {
        Service& service = NewService(typeid(T));
        if constexpr (std::is_base_of_v<Owner, T>) {
            service.asOwner = [](void* instance) -> Owner* { return static_cast<T*>(instance); };
        }

        AddBinding(typeid(T), {&service, &Convert<T, T>});
        (AddBinding(typeid(Interfaces), {&service, &Convert<T, Interfaces>}), ...);
        return service;
    }

    template <class T>
    [[nodiscard]] std::vector<Handle<T>> ServicesOfKind() const;

    Service& NewService(const std::type_info& type);
    void AddBinding(const std::type_info& type, Binding binding);
    void* Find(const std::type_info& type);
    void MakeReady(Service& service);

    Container* _parent;
    std::vector<std::unique_ptr<Service>> _services;
    std::vector<Service*> _created;
    std::unordered_map<std::type_index, Binding> _bindings;
    std::vector<Handle<ITickable>> _tickables;
    std::vector<Handle<IDisposable>> _disposables;
};

} // namespace engine
