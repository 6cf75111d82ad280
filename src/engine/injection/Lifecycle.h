#pragma once

#include "engine/scene/Owner.h"

/// What a service can ask of its container. A service with any of these is created with the
/// container's scene; the others wait until someone needs them.
namespace engine {

class IInitializable : public virtual Owner {
public:
    /// Once, after the scene's objects are awake and before their first frame.
    virtual void Initialize() = 0;
};

class ITickable : public virtual Owner {
public:
    /// Every frame, after the components' OnFrame.
    virtual void Tick() = 0;
};

class IDisposable : public virtual Owner {
public:
    /// When the scene unloads, while its objects still stand.
    virtual void Dispose() = 0;
};

} // namespace engine
