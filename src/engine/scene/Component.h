#pragma once

#include <bitset>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace engine {

class Container;
class SceneObject;

/// The hooks that run again and again.
enum class Hook { PhysicsStep, Frame, LateFrame };

/// A piece of behaviour on a SceneObject, made with SceneObject::Add. Override the hooks that are
/// needed; one that is left alone costs nothing. An exception ends its hook and is logged.
///
/// A public method named `Construct` (or `Constructor`) is called before any hook with what the
/// scene's container binds for its parameters: a reference is required, a pointer optional.
class Component : public virtual Owner {
public:
    /// Not available in the constructor.
    [[nodiscard]] SceneObject& Object() const { return *_object; }
    [[nodiscard]] const std::string& Name() const;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Between OnEnable and OnDisable.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Lower runs earlier, in every hook but OnDisable and OnDestroy.
    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

private:
    friend class Container;
    friend class SceneObject;
    friend class World;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first of the three repeating hooks.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { Skip(Hook::PhysicsStep); }
    virtual void OnFrame() { Skip(Hook::Frame); }
    virtual void OnLateFrame() { Skip(Hook::LateFrame); }
    virtual void OnDisable() {}

    /// Only if OnCreate ran. Handles to what is destroyed along with it can still be followed.
    virtual void OnDestroy() {}

    void Skip(Hook hook) { _skippedHooks.set(static_cast<std::size_t>(hook)); }
    void Call(void (Component::*hook)());
    void Inject(Container& container);

    /// Calls the hooks that a change of being enabled or active is due.
    void Refresh();
    void Retire();
    void End() { EndLife(); }

    SceneObject* _object = nullptr;
    void (*_injector)(Component&, Container&) = nullptr;
    std::bitset<3> _skippedHooks;
    std::bitset<3> _listedHooks;
    bool _isEnabled = true;
    bool _isBuilt = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isRetired = false;
};

} // namespace engine
