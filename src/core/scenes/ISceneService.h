#pragma once

#include <boost/describe/enum.hpp>

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace core {

/// The playable scenes; each is registered under its name here.
enum class SceneKey { None, Idle, Race, Slot, Garage };
BOOST_DESCRIBE_ENUM(SceneKey, None, Idle, Race, Slot, Garage)

/// Moves between scenes behind the loading curtain. A switch lifts any pause or slow motion, and
/// its task completes when the new scene is shown. A request made while the curtain is still
/// closing or the scene loading joins the switch that is under way.
class ISceneService : public virtual engine::Owner {
public:
    virtual engine::Task<> SwitchScene(SceneKey sceneKey) = 0;
    virtual engine::Task<> RestartSceneAsync() = 0;

    /// At the start of every switch and restart.
    engine::Event<> OnBeforeSceneLoad;
};

} // namespace core
