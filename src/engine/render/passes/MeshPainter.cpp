/*
 * Picks a variant of the surface shader for a mesh, fills in its uniforms and draws it. The
 * constructor gathers the lamps that matter to the view, and Draw chooses from them for each mesh,
 * then builds the list of defines from the material, the lamps, the fog and the shadow map. What
 * depends on the sky is set once per program and painter, while the view, the material and the
 * matrices are set again for each mesh. The painter keeps a reference to the view and a pointer to
 * the shadow map, so both must outlive it.
 */
#include "engine/render/passes/MeshPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The size of the arrays in ApplyLamps, which does no check of its own: LampsOn has to stop at
// this number.
constexpr std::size_t LAMP_COUNT = 4;
constexpr float DIMMEST_LAMP = 0.01F;

/// The share of a spot's cone over which it fades towards the edge.
constexpr float SPOT_SOFTNESS = 0.6F;

Vec3 Linear(const Color& color, float intensity = 1) {
    return Vec3{color.Linear()} * intensity;
}

// Packs a scalar into the fourth component of each vector: the inverse squared range, the cosine
// at the cone's edge, and the inverse width of the cone's fade. The arrays are sent whole, so
// unused entries overwrite with zeros what an earlier mesh left in the program.
void ApplyLamps(ShaderProgram& program, const std::vector<const Light*>& lamps) {
    std::array<Vec4, LAMP_COUNT> positions{};
    std::array<Vec4, LAMP_COUNT> directions{};
    std::array<Vec4, LAMP_COUNT> colors{};
    for (std::size_t index = 0; index < lamps.size(); ++index) {
        const Light& lamp = *lamps[index];
        const bool isSpot = lamp.type == Light::Type::Spot;
        // The cosine of half the cone's angle: 60 degrees give cos 30 = 0.866. The floor of one
        // degree keeps it below 1, as the fade below divides by 1 - edge.
        const float edge = std::cos(std::max(lamp.spotAngle, 1.0F) * DEG_TO_RAD / 2);

        positions[index] = {lamp.Object().Position(), 1 / (lamp.range * lamp.range)};
        // A lamp without a cone gets -1 as its edge, the lowest value a cosine can have.
        directions[index] = isSpot ? Vec4{lamp.Object().Forward(), edge} : Vec4{0, 0, 0, -1};
        // For a cone of 60 degrees this is 1 / (0.134 * 0.6), about 12.4, which stretches the
        // cosines from 0.866 to 0.946 over a fade from 0 to 1.
        colors[index] = {Linear(lamp.color, lamp.intensity),
                         isSpot ? 1 / ((1 - edge) * SPOT_SOFTNESS) : 1};
    }

    program.Set("uLampPositions", positions);
    program.Set("uLampDirections", directions);
    program.Set("uLampColors", colors);
}

bool NeedsPixelLight(const std::vector<const Light*>& lamps) {
    return Quality::Level() >= Quality::SHADOW_MAP &&
           std::ranges::any_of(lamps, [](const Light* lamp) {
               return lamp->renderMode == Light::RenderMode::PerPixel;
           });
}

// The largest scale gives an upper bound for the edge, whichever way it points: a length of 2
// under a scale of (1, -3, 1) counts as 6.
bool NeedsPixelFog(const MeshDraw& draw) {
    const Vec3 scale = glm::abs(draw.renderer->Object().WorldScale());
    return draw.part->longestEdge * std::max({scale.x, scale.y, scale.z}) > LONGEST_VERTEX_FOG_EDGE;
}

} // namespace

MeshPainter::MeshPainter(GraphicsDevice& device, const View& view, const ShadowMap* shadowMap)
    : _device(device), _view(view), _shadowMap(shadowMap) {
    // Demanding a range above zero also guards the division by its square in ApplyLamps.
    for (const Light* lamp : Light::All()) {
        if (lamp->intensity > DIMMEST_LAMP && lamp->range > 0 &&
            view.camera.cullingMask.Contains(lamp->Object().GetLayer())) {
            _lamps.push_back(lamp);
        }
    }

    // LampsOn takes lamps from the front, so this order decides which ones win. Lamps at equal
    // distances keep the order of Light::All().
    std::ranges::stable_sort(_lamps, std::less{}, [&](const Light* lamp) {
        return SquaredLength(lamp->Object().Position() - view.eye);
    });
}

void MeshPainter::Draw(const MeshDraw& draw) {
    const Material& material = *draw.material;
    const bool isBackdrop = draw.renderer->GetBackdrop() != nullptr;
    const bool isLit = material.unlit < 1 && !isBackdrop;
    const bool isFogged = material.fog && !isBackdrop;
    const bool isOpaque = material.blend == BlendMode::Opaque;
    const bool isShadowed = isLit && _shadowMap != nullptr && _shadowMap->Covers(draw.bounds);
    const std::vector<const Light*> lamps = isLit ? LampsOn(draw) : std::vector<const Light*>{};
    // The lowest quality puts up with highlights that are worked out at the corners.
    const bool hasPixelGloss = material.gloss > 0 && Quality::Level() > Quality::LOWEST;
    const bool isPerPixel = hasPixelGloss || material.texture || NeedsPixelLight(lamps) ||
                            (isFogged && NeedsPixelFog(draw));
    // Read only with a texture, so BLUR is not asked for without TEXTURE.
    const float blur = material.texture ? material.GetFloat(Material::BLUR_INTENSITY) : 0;

    // The order of the words is fixed, so equal needs give equal strings. A glossy, opaque mesh in
    // shadow, without texture or lamps, gives "PER_PIXEL GLOSS SHADOW " above the lowest quality.
    std::string defines;
    defines += isPerPixel ? "PER_PIXEL " : "";
    defines += material.gloss > 0 ? "GLOSS " : "";
    defines += material.texture ? "TEXTURE " : "";
    defines += blur > 0 ? "BLUR " : "";
    defines += isShadowed ? "SHADOW " : "";
    defines += lamps.empty() ? "" : "LAMPS ";
    defines += isOpaque ? "" : "BLEND ";
    ShaderProgram& program = _device.UseProgram("surface", defines);

    // A program keeps its uniforms between uses, so the sky has to be set only when this painter
    // first meets the program.
    if (std::ranges::find(_preparedPrograms, &program) == _preparedPrograms.end()) {
        ApplySky(program);
        _preparedPrograms.push_back(&program);
    }

    if (!lamps.empty()) {
        ApplyLamps(program, lamps);
    }

    if (blur > 0) {
        program.Set("uBlur", blur);
    }

    _view.Apply(program, isFogged);
    // This follows the view's uniforms so that the black fog of an additive material is written
    // last.
    ApplyMaterial(program, material);
    program.Set("uModel", draw.matrix);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scales.
    program.Set("uNormalMatrix", Mat4{glm::transpose(glm::inverse(glm::mat3{draw.matrix}))});

    _device.SetState({material.blend, true, isOpaque, draw.VisibleFaces(_view.isUpsideDown)});
    draw.renderer->mesh->Draw(_device, *draw.part);
}

// Takes the first lamps in _lamps whose range reaches the mesh's box. When more than four do,
// those farthest from the eye are dropped, even if they are close to the mesh. A lamp of range 10
// that is 12 away from the nearest point of the box is passed over.
std::vector<const Light*> MeshPainter::LampsOn(const MeshDraw& draw) const {
    std::vector<const Light*> lamps;
    for (const Light* lamp : _lamps) {
        const Vec3 position = lamp->Object().Position();
        if (lamps.size() < LAMP_COUNT &&
            glm::distance(position, draw.bounds.ClosestPoint(position)) < lamp->range) {
            lamps.push_back(lamp);
        }
    }

    return lamps;
}

void MeshPainter::ApplySky(ShaderProgram& program) const {
    const Sky& sky = _view.sky;
    program.Set("uSunDirection", Normalized(sky.sunDirection));
    program.Set("uSunColor", Linear(sky.sunColor, sky.sunIntensity));
    program.Set("uAmbientSky", Linear(sky.ambientSky, sky.ambientIntensity));
    program.Set("uAmbientGround", Linear(sky.ambientGround, sky.ambientIntensity));
    program.Set("uReflectionTop", Linear(sky.reflectionTop));
    program.Set("uReflectionHorizon", Linear(sky.reflectionHorizon));

    if (_shadowMap != nullptr) {
        _shadowMap->Apply(program);
    }
}

void MeshPainter::ApplyMaterial(ShaderProgram& program, const Material& material) const {
    const bool emits = material.IsKeywordEnabled(Material::EMISSION_KEYWORD);
    program.Set("uBaseColor", material.baseColor.Linear());
    // Black is set explicitly, since the program would otherwise keep the emission of the material
    // before.
    program.Set("uEmissionColor", emits ? Linear(material.emissionColor) : Vec3{});
    program.Set("uSurface", Vec3{material.gloss, material.unlit, material.doubleSided});

    // Light that is added fades to nothing in the fog, which is already behind it.
    if (material.blend == BlendMode::Additive) {
        program.Set("uFogColor", Vec3{});
    }

    if (material.texture) {
        material.texture->Bind(_device);
    }
}

} // namespace engine
