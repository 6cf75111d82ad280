/*
 * Makes services on demand, keyed by type, and drives their life. A request goes through Find to
 * the service's binding and on to MakeReady, whose create call may come back to Find for each
 * dependency. Initialize collects the ticking and disposable services that are ready by then, so
 * it has to follow CreateServices; Tick and Dispose work from those lists alone.
 */
#include "engine/injection/Container.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {

template <class T>
void Call(const Handle<T>& service, void (T::*method)()) {
    if (!service) {
        return;
    }

    // Read before the call, so that reporting an exception does not touch the service again. One
    // that throws is reported and the next in line still gets its call.
    const std::type_info& type = typeid(*service.Get());
    try {
        (service.Get()->*method)();
    } catch (...) {
        Runtime::Current().Report(std::current_exception(), TypeName(type));
    }
}

} // namespace

void* ResolveErased(Container& container, const std::type_info& type,
                    const std::type_info* requiredBy) {
    void* instance = container.Find(type);
    if (instance == nullptr && requiredBy != nullptr) {
        throw std::logic_error(fmt::format("Nothing is bound as {}, which {} needs", TypeName(type),
                                           TypeName(*requiredBy)));
    }
    return instance;
}

Container::Container(Container* parent) : _parent(parent) {
    // A service can therefore ask for the container itself, and gets the nearest one, not the
    // parent.
    BindInstance(*this);
}

// Bound instances never enter _created, so only what the container made is deleted.
Container::~Container() {
    // A service was made after those that it depends on, so it ends before them.
    for (auto service = _created.rbegin(); service != _created.rend(); ++service) {
        (*service)->destroy((*service)->instance);
    }
}

// The cast starts from Owner, so a service is found by what it derives from, even when it was not
// bound as that interface.
template <class T>
std::vector<Handle<T>> Container::ServicesOfKind() const {
    std::vector<Handle<T>> matches;
    for (const auto& service : _services) {
        if (service->isReady && service->asOwner != nullptr) {
            if (T* match = dynamic_cast<T*>(service->asOwner(service->instance))) {
                matches.emplace_back(match);
            }
        }
    }
    return matches;
}

void Container::CreateServices() {
    // Counts by index because creating a service may bind another, and a growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < _services.size(); ++i) {
        if (_services[i]->isEager) {
            MakeReady(*_services[i]);
        }
    }
}

void Container::Initialize() {
    _tickables = ServicesOfKind<ITickable>();
    _disposables = ServicesOfKind<IDisposable>();

    for (const auto& service : ServicesOfKind<IInitializable>()) {
        Call(service, &IInitializable::Initialize);
    }
}

void Container::Tick() {
    for (const auto& service : _tickables) {
        Call(service, &ITickable::Tick);
    }
}

void Container::Dispose() {
    _tickables.clear();

    // The list is emptied first, so a second Dispose calls nothing.
    const auto disposables = std::exchange(_disposables, {});
    for (auto service = disposables.rbegin(); service != disposables.rend(); ++service) {
        Call(*service, &IDisposable::Dispose);
    }
}

Container::Service& Container::NewService(const std::type_info& type) {
    return *_services.emplace_back(std::make_unique<Service>(Service{.type = &type}));
}

void Container::AddBinding(const std::type_info& type, Binding binding) {
    const auto [place, isNew] = _bindings.emplace(type, binding);
    // Naming the same service again is harmless, as when T is also listed among its own
    // interfaces.
    if (!isNew && place->second.service != binding.service) {
        throw std::logic_error(TypeName(type) + " is bound twice");
    }
}

void* Container::Find(const std::type_info& type) {
    const auto found = _bindings.find(type);
    if (found == _bindings.end()) {
        return _parent != nullptr ? _parent->Find(type) : nullptr;
    }

    // A copy, since creating the service may add bindings and a rehash would invalidate the
    // iterator.
    const Binding binding = found->second;
    MakeReady(*binding.service);
    return binding.convert(binding.service->instance);
}

void Container::MakeReady(Service& service) {
    if (service.isReady) {
        return;
    }

    if (service.create != nullptr) {
        // If A needs B and B needs A, the second request for A arrives here with the flag already
        // set.
        if (std::exchange(service.isBeingCreated, true)) {
            throw std::logic_error(TypeName(*service.type) + " depends on itself");
        }
        service.instance = service.create(*this);
        // Added only after its constructor has run, so the dependencies made during that stand
        // before it.
        _created.push_back(&service);
    }
    // Set before injection, so that two bound components can be handed each other without
    // recursing forever.
    service.isReady = true;

    // A bound component has its own dependencies before anyone is handed it.
    if (service.asOwner != nullptr) {
        if (auto* component = dynamic_cast<Component*>(service.asOwner(service.instance))) {
            component->Inject(*this);
        }
    }
}

} // namespace engine
