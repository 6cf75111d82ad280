#pragma once

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace core {

/// The base of a component `T` that others reach through `T::Instance()`: the one that woke last.
/// A subclass that overrides OnCreate calls its base's.
template <class T>
class StaticInstance : public engine::Component {
public:
    /// Null while there is none.
    [[nodiscard]] static T* Instance() { return engine::PerRun<Slot>().instance.Get(); }

protected:
    void OnCreate() override { engine::PerRun<Slot>().instance = static_cast<T*>(this); }

private:
    struct Slot {
        engine::Handle<T> instance;
    };
};

/// The first one stays the instance; a newcomer destroys its own object.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void OnCreate() override {
        if (this->Instance() != nullptr) {
            this->Object().Destroy();
        } else {
            StaticInstance<T>::OnCreate();
        }
    }
};

/// A Singleton whose object outlives its scene.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        if (this->Instance() == this) {
            this->Object().KeepAcrossScenes();
        }
    }
};

} // namespace core
