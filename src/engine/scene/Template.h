#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

/// The recipe of an object: a function that is handed a new object, builds on it and below it, and
/// wires the components' fields.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Builds the template whole, injects it from `container` (the active scene's by default) and only
/// then runs its first hooks. The object is named after the template.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr,
                         Container* container = nullptr);

/// The same at the top of the scene, with the pose set before any hook runs.
SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation);

/// Runs `build` as a template's function is run, for components that are added to existing objects
/// and need their fields set before their first hook.
void BuildWhole(const std::function<void()>& build, Container* container = nullptr);

/// Puts a template in the run's catalogue. It is named after what follows the key's last "/".
void RegisterTemplate(const std::string& key, std::function<void(SceneObject&)> build);

/// Null when the catalogue has no such key.
[[nodiscard]] const Template* FindTemplate(std::string_view key);

/// As FindTemplate, but throws AssetError when there is none.
[[nodiscard]] const Template& LoadTemplate(std::string_view key);

} // namespace engine
