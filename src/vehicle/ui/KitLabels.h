#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vehicle {

struct Drovik_Version {
    static constexpr std::string_view version = "V1.52.0";
};

/// Keeps a text in the world turned to the main camera.
class Drovik_UI_3DText final : public engine::Component {
private:
    void OnLateFrame() override;
};

/// Writes the kit's credits into the Text on the same object.
class Drovik_UI_CreditsText final : public engine::Component {
private:
    void OnEnable() override;
};

} // namespace vehicle
