#pragma once

#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "vehicle/Drovik_Component.h"

namespace engine {
class LensFlare;
class MeshRenderer;
} // namespace engine

namespace vehicle {

class Drovik_Lights;

enum class LightType {
    Headlight_LowBeam,
    Headlight_HighBeam,
    Brakelight,
    Taillight,
    Reverselight,
    IndicatorLeftLight,
    IndicatorRightLight,
};

/// A surface that glows with a lamp.
struct Drovik_EmissiveRenderer {
    engine::Handle<engine::MeshRenderer> renderer;
    int materialIndex = 0;
};

/// One lamp: follows the vehicle's Drovik_Lights with the light on its object and with its lenses.
class Drovik_Light final : public Drovik_Component {
public:
    /// Added when missing. Disable it for a lamp that glows but lights nothing.
    [[nodiscard]] engine::Light& LightSource() const;

    [[nodiscard]] engine::Color GetLightColor() const { return LightSource().color; }
    void SetLightColor(engine::Color color) { LightSource().color = color; }

    /// Wears the lamp down, and breaks it once its strength is at the break point.
    void OnCollision(float impulse);
    void OnRepair();
    void Reload() override;

    LightType lightType = LightType::Headlight_LowBeam;

    /// Chosen by the settings at the first frame, unless it is overridden.
    engine::Light::RenderMode lightRendererMode = engine::Light::RenderMode::PerPixel;
    bool overrideRenderMode = false;

    /// When it is fully lit.
    float intensity = 1;

    /// How fast it follows: 1 takes a hundredth of a second.
    float smoothness = 0.5F;

    std::vector<Drovik_EmissiveRenderer> emissiveRenderers;

    /// The lenses' glow at an intensity of 1.
    engine::Color emissiveColor = engine::WHITE;
    std::string shaderKeywordEmissionEnable{engine::Material::EMISSION_KEYWORD};
    std::string shaderKeywordEmissionColor{engine::Material::EMISSION_COLOR};

    /// Drives the lens flare on its object, if there is one.
    bool useLensFlares = true;
    float flareBrightness = 1.5F;

    bool isBreakable = true;
    float strength = 100;
    float breakPoint = 35;
    bool broken = false;

private:
    void Register(Drovik_CarController& root) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    [[nodiscard]] float Target(const Drovik_Lights& lights) const;
    void Glow() const;

    mutable engine::Handle<engine::Light> _lightSource;
    engine::Handle<engine::LensFlare> _lensFlare;
    float _orgStrength = 100;
};

} // namespace vehicle
