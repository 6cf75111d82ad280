#pragma once

#include "content/theme/Buttons.h"
#include "engine/ui/Dropdown.h"

namespace content {

/// Its list has a button for each option, named after the option.
engine::Dropdown& AddDropdown(SceneObject& parent, std::string name,
                              std::vector<std::string> options, const Spot& spot);

} // namespace content
