/*
 * Fades one lamp towards the brightness that the vehicle's shared switches ask for. Each frame
 * reads the switches, works out a target from the lamp's type and damage, and moves the light's
 * intensity towards it. That intensity is the one state that the lenses and the flare are then
 * derived from, so they fade with it. The lamp registers with the switches first, since they note
 * which types exist, and a brake lamp's target depends on that.
 */
#include "vehicle/visuals/Drovik_Light.h"

#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/visuals/Drovik_Lights.h"
#include "vehicle/visuals/FlareView.h"

namespace vehicle {

using RenderMode = engine::Light::RenderMode;

namespace {

constexpr float RESPONSE_PER_SMOOTHNESS = 100;
constexpr float WEAR_PER_IMPULSE = 20;

/// Of a brake lamp that stands in for a tail lamp.
constexpr float TAIL_GLOW = 0.3F;

/// A fade ends here, because a light costs nothing only while it is quite dark.
constexpr float FAINTEST = 0.001F;

// High beams have no setting of their own and keep the mode they were given.
RenderMode RenderModeOf(LightType type, RenderMode own) {
    const Drovik_Settings& settings = Drovik_Settings::Instance();
    const auto mode = [](bool isVertex) {
        return isVertex ? RenderMode::Vertex : RenderMode::PerPixel;
    };

    switch (type) {
        case LightType::Headlight_LowBeam:
            return mode(settings.useHeadLightsAsVertexLights);
        case LightType::Brakelight:
        case LightType::Taillight:
            return mode(settings.useBrakeLightsAsVertexLights);
        case LightType::Reverselight:
            return mode(settings.useReverseLightsAsVertexLights);
        case LightType::IndicatorLeftLight:
        case LightType::IndicatorRightLight:
            return mode(settings.useIndicatorLightsAsVertexLights);
        default:
            return own;
    }
}

// Low beams and tail lamps share the default case, so both follow the low beam switch.
bool IsSwitchedOn(LightType type, const Drovik_Lights& lights) {
    const auto blinks = [&](bool isSet) {
        // Lit for the first half of each one-second cycle. The hazard switch works both sides,
        // whatever their own switches say.
        return (isSet || lights.indicatorsAll) && lights.indicatorTimer < 0.5F;
    };

    switch (type) {
        case LightType::Headlight_HighBeam:
            return lights.highBeamHeadlights &&
                   (lights.lowBeamHeadlights || !lights.highBeamWithLowBeamOnly);
        case LightType::Brakelight:
            return lights.brakeLights;
        case LightType::Reverselight:
            return lights.reverseLights;
        case LightType::IndicatorLeftLight:
            return blinks(lights.indicatorsLeft);
        case LightType::IndicatorRightLight:
            return blinks(lights.indicatorsRight);
        default:
            return lights.lowBeamHeadlights;
    }
}

} // namespace

engine::Light& Drovik_Light::LightSource() const {
    // Looked up on first use, because Reload() or a colour change may need the light before the
    // first frame has run.
    if (!_lightSource) {
        _lightSource = Object().GetOrAdd<engine::Light>();
    }
    return *_lightSource;
}

void Drovik_Light::OnCollision(float impulse) {
    if (IsEnabled() && isBreakable && !broken) {
        // An impulse of 1 costs 20. From 100 with a break point of 35, three of them leave 40 and
        // the fourth leaves 20, which breaks the lamp. An impulse of 3.25 does it at once, as
        // exactly 35 counts as broken.
        strength = std::max(strength - WEAR_PER_IMPULSE * impulse, 0.0F);
        broken = strength <= breakPoint;
    }
}

void Drovik_Light::OnRepair() {
    if (IsEnabled()) {
        broken = false;
        strength = _orgStrength;
    }
}

void Drovik_Light::Reload() {
    // The switches are left alone, so a lamp that is still on fades up again from dark.
    LightSource().intensity = 0;
}

void Drovik_Light::Register(Drovik_CarController& root) {
    if (Drovik_Lights* lights = root.Lights()) {
        lights->RegisterLight(*this);
    }
}

void Drovik_Light::OnFirstFrame() {
    // OnRepair() goes back to this value, so a strength set later is not what a repair restores.
    _orgStrength = strength;
    _lensFlare = Object().Get<engine::LensFlare>();

    if (!overrideRenderMode) {
        lightRendererMode = RenderModeOf(lightType, lightRendererMode);
    }
    LightSource().renderMode = lightRendererMode;

    // One that was added to a running vehicle had not been given its type when it registered.
    Register(CarController());
}

void Drovik_Light::OnFrame() {
    const Drovik_Lights* lights = CarController().Lights();
    if (lights == nullptr) {
        return;
    }

    // Covers a share of the remaining gap: at a smoothness of 0.5, a frame of 0.01 seconds gives
    // 0.01 * 0.5 * 100, or half of it. A broken lamp fades out the same way instead of going dark
    // at once.
    const float faded = engine::Lerp(LightSource().intensity, broken ? 0 : Target(*lights),
                                     engine::Time::Delta() * smoothness * RESPONSE_PER_SMOOTHNESS);
    LightSource().intensity = faded < FAINTEST ? 0 : faded;
    Glow();

    if (useLensFlares && _lensFlare) {
        _lensFlare->intensity = flareBrightness * LightSource().intensity * FlareView(Object());
        _lensFlare->color = GetLightColor();
    }
}

float Drovik_Light::Target(const Drovik_Lights& lights) const {
    if (IsSwitchedOn(lightType, lights)) {
        return intensity;
    }

    // Without a tail lamp on the vehicle, its brake lamps glow at a fixed 0.3 with the low beams,
    // whatever their own intensity, and rise to that intensity under braking.
    const bool isTail = lightType == LightType::Brakelight && !lights.tailLightFound;
    return isTail && lights.lowBeamHeadlights ? TAIL_GLOW : 0;
}

void Drovik_Light::Glow() const {
    for (const auto& [renderer, materialIndex] : emissiveRenderers) {
        if (!renderer) {
            continue;
        }

        engine::Material& lens = renderer->OwnMaterial(materialIndex);
        // With no keyword given, the material's keywords stay as they are, but the colour is still
        // set.
        if (!shaderKeywordEmissionEnable.empty() &&
            !lens.IsKeywordEnabled(shaderKeywordEmissionEnable)) {
            lens.EnableKeyword(shaderKeywordEmissionEnable);
        }
        lens.SetColor(shaderKeywordEmissionColor, emissiveColor * LightSource().intensity);
    }
}

} // namespace vehicle
