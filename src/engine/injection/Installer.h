#pragma once

#include "engine/injection/Container.h"
#include "engine/scene/Component.h"

namespace engine {

/// Binds one feature's services. Added to any object of a scene or of the project, it runs once
/// everything there is built and before anything is injected, in the order of being added.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace engine
