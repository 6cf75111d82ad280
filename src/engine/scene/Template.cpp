/*
 * Turns recipes into living objects and keeps the run's catalogue of them by key. Both forms of
 * Instantiate end in BuildWhole, which gathers the components that a build adds, injects them as a
 * group and then wakes them. No hook of theirs therefore meets a half-built object.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/assets/AssetFiles.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Catalogue = std::map<std::string, Template, std::less<>>;

} // namespace

SceneObject& Instantiate(const Template& recipe, SceneObject* parent, Container* container) {
    SceneObject& object =
        parent != nullptr ? parent->AddChild(recipe.name) : SceneObject::Create(recipe.name);
    try {
        BuildWhole([&] { recipe.build(object); }, container);
    } catch (...) {
        // The object joined the tree before its build ran, so a failed build must take it out
        // again.
        object.DestroyNow();
        throw;
    }
    return object;
}

SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
    return Instantiate({recipe.name, [&](SceneObject& object) {
                            recipe.build(object);
                            object.SetPose(position, rotation);
                        }});
}

void BuildWhole(const std::function<void()>& build, Container* container) {
    World& world = PerRun<World>();
    // A build within a build only adds to the outer list; the outermost call injects and wakes
    // everything, with its own container.
    if (world.IsAssembling()) {
        build();
        return;
    }

    std::vector<Component*> components = world.Assemble(build);
    World::Inject(components, container != nullptr ? *container : Scenes().ActiveContainer());
    World::Wake(std::move(components));
}

void RegisterTemplate(const std::string& key, std::function<void(SceneObject&)> build) {
    // The key "ui/Button" gives the name "Button". Without a "/", npos + 1 wraps to 0 and the
    // whole key is kept. A known key is overwritten.
    PerRun<Catalogue>()[key] = {key.substr(key.rfind('/') + 1), std::move(build)};
}

const Template* FindTemplate(std::string_view key) {
    const Catalogue& catalogue = PerRun<Catalogue>();
    const auto found = catalogue.find(key);
    return found != catalogue.end() ? &found->second : nullptr;
}

const Template& LoadTemplate(std::string_view key) {
    const Template* found = FindTemplate(key);
    if (found == nullptr) {
        throw AssetError("There is no object template \"" + std::string(key) + "\"");
    }
    return *found;
}

} // namespace engine
