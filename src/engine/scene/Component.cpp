/*
 * Keeps the hooks of a component in step with its state. Refresh compares whether the component
 * should run with whether it does, and calls the hook that is due; SetEnabled and Retire both go
 * through it. Flags change before their hook is called, so a hook that leads back here finds them
 * up to date.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/injection/Container.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::DestroyComponent() {
    PerRun<World>().DestroyLater(*this);
}

// An exception is reported with the component's type and path and goes no further, so the caller
// carries on with its next step.
void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Runtime::Current().Report(std::current_exception(),
                                  TypeName(typeid(*this)) + " on " + _object->Path());
    }
}

void Component::Inject(Container& container) {
    // The injector is cleared before it runs, so it is called at most once.
    if (const auto injector = std::exchange(_injector, nullptr)) {
        injector(*this, container);
    }
}

void Component::Refresh() {
    if (!_isBuilt) {
        return;
    }

    if (!_isCreated && !_isRetired && _object->IsActive()) {
        _isCreated = true;
        Call(&Component::OnCreate);
    }

    // Worked out after OnCreate, which may itself have disabled or retired the component.
    const bool shouldRun = _isEnabled && !_isRetired && _object->IsActive();
    if (shouldRun == _isRunning) {
        return;
    }

    _isRunning = shouldRun;
    if (shouldRun) {
        PerRun<World>().Enlist(*this);
    }
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
    if (std::exchange(_isRetired, true)) {
        return;
    }

    // With _isRetired set, this can only stop the component, so OnDisable comes before OnDestroy.
    Refresh();
    if (_isCreated) {
        Call(&Component::OnDestroy);
    }
}

} // namespace engine
