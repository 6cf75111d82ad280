/*
 * Passes the search on to the run's World, which gathers the objects.
 */
#include "engine/scene/Find.h"

#include "engine/scene/World.h"

namespace engine {

std::vector<SceneObject*> AllObjects(Search search) {
    return PerRun<World>().Objects(search);
}

} // namespace engine
