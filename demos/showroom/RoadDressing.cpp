/*
 * Dresses a piece of road with a layer of grit and with street lamps, all added as children of the
 * piece. Both entry points place things along the road's spline, and the grit is also bound to the
 * road's bones, so the piece needs its spline and bones before they are called. The grit's ribbon
 * and the lamp's light cone are both built as rows of two vertices, which AddStripIndices joins
 * into triangles.
 */
#include "demos/showroom/RoadDressing.h"

#include "engine/render/MeshSkin.h"
#include "engine/render/Texture.h"
#include "engine/scene/Random.h"
#include "highway/effects/Vexar_BlurredRoadShader.h"
#include "highway/effects/Vexar_LensFlare.h"
#include "highway/effects/Vexar_LightBox.h"
#include "highway/effects/Vexar_Lightshaft.h"

namespace demos {

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec3;

namespace {

/// From the centre line to the edge lines.
constexpr float GRAIN_HALF_WIDTH = 3.4F;
// Raises the grit just above the line of the road, so that it does not lie in the same plane as
// the asphalt and flicker against it.
constexpr float GRAIN_LIFT = 0.02F;
constexpr float GRAIN_TILE_METRES = 10;
constexpr std::uint32_t GRAIN_ROWS = 60;
constexpr int GRAIN_PIXELS = 192;
constexpr int GRIT_COUNT = 1800;
// Faintest and strongest stone, as x and y: about 25 and 102 once scaled to a byte.
constexpr engine::Vec2 GRIT_OPACITY{0.1F, 0.4F};

constexpr int LAMPS_PER_PIECE = 12;
constexpr float POST_OFFSET = 5.9F;
constexpr Vec3 POST_SIZE{0.16F, 5.8F, 0.16F};
constexpr Vec3 ARM_SIZE{2.4F, 0.12F, 0.14F};
constexpr Color POST_COLOR = Color::Hex(0x3a3f5c);

// In the light's space, where z points at the road.
constexpr Vec3 BULB_SIZE{0.8F, 0.35F, 0.14F};

constexpr Color LAMP_COLOR = Color::Hex(0xffdca0);
constexpr float LAMP_INTENSITY = 1.3F;
constexpr float LAMP_RANGE = 14;
constexpr float LAMP_ANGLE = 110;
constexpr float FLARE_METRES = 7;

constexpr std::uint32_t SHAFT_SIDES = 20;
// Radius at the lamp and at the far end, as x and y.
constexpr engine::Vec2 SHAFT_RADII{0.25F, 2.4F};
constexpr float SHAFT_OPACITY = 0.3F;

/// Joins rows of two vertices each into a strip.
void AddStripIndices(engine::MeshData& strip) {
    // Each turn joins a row to the next one with two triangles. Six positions make three rows: the
    // loop runs for 0 and 2, giving 12 indices, the highest of them 5. The condition adds 2 to
    // `row` instead of subtracting from the size, because an unsigned size of 0 would wrap round;
    // an empty strip simply gets no indices.
    for (std::uint32_t row = 0; row + 2 < strip.positions.size(); row += 2) {
        strip.indices.insert(strip.indices.end(),
                             {row, row + 2, row + 1, row + 1, row + 2, row + 3});
    }
}

std::shared_ptr<engine::Texture> GritTexture() {
    // Its own chance, so that the look of the road leaves the traffic as it is.
    engine::Chance chance;
    engine::Bitmap grit(GRAIN_PIXELS, GRAIN_PIXELS);
    for (int stone = 0; stone < GRIT_COUNT; ++stone) {
        // Picks a pixel of the whole bitmap, so it has to stay below 192 * 192 = 36,864. A later
        // stone on the same pixel replaces the earlier one.
        const int pixel = chance.Range(0, GRAIN_PIXELS * GRAIN_PIXELS);
        const auto opacity =
            static_cast<std::uint8_t>(chance.Range(GRIT_OPACITY.x, GRIT_OPACITY.y) * UINT8_MAX);
        // Even stones are white and odd ones black, with the colour already scaled by the opacity.
        // At an opacity of 51, a white stone is stored as 51, 51, 51, 51 and a black one as 0, 0,
        // 0, 51.
        const std::uint8_t shade = stone % 2 == 0 ? opacity : 0;
        std::ranges::copy(std::array{shade, shade, shade, opacity},
                          grit.pixels.begin() + pixel * engine::Bitmap::RGBA);
    }

    // Repeating is needed because GrainMesh lets the texture coordinate along the road run far
    // past 1.
    return std::make_shared<engine::Texture>(
        std::move(grit), engine::TextureOptions{.mipmaps = true, .repeat = true});
}

// Lays 61 rows of two vertices along the line, which makes 60 quads. The sides are moved out along
// x, whatever way the line points there, so the ribbon keeps its width only where the road runs
// roughly along z. On a line of 100 metres, v runs from 0 to 10, one repeat of the texture every
// 10 metres.
std::shared_ptr<Mesh> GrainMesh(const engine::Spline& line) {
    engine::MeshData strip;
    for (std::uint32_t row = 0; row <= GRAIN_ROWS; ++row) {
        const float along = static_cast<float>(row) / GRAIN_ROWS;
        for (const float side : {-1.0F, 1.0F}) {
            strip.positions.push_back(line.Position(along) +
                                      Vec3{side * GRAIN_HALF_WIDTH, GRAIN_LIFT, 0});
            strip.uvs.emplace_back((side + 1) / 2, along * line.Length() / GRAIN_TILE_METRES);
        }
    }

    AddStripIndices(strip);
    return std::make_shared<Mesh>(std::move(strip));
}

/// An open cone along z that fades out towards its wide end.
std::shared_ptr<Mesh> ShaftMesh() {
    engine::MeshData cone;
    // The last side lies at 360 degrees, on top of the first, and closes the ring: 21 rows for 20
    // faces. Opacity falls from 0.3 at the lamp to 0 at the far end.
    for (std::uint32_t side = 0; side <= SHAFT_SIDES; ++side) {
        const float degrees = 360.0F * static_cast<float>(side) / SHAFT_SIDES;
        const Vec3 outward = engine::Euler(0, 0, degrees) * engine::RIGHT;
        cone.positions.push_back(outward * SHAFT_RADII.x);
        cone.positions.push_back(outward * SHAFT_RADII.y + engine::FORWARD * POST_SIZE.y);
        cone.colors.insert(cone.colors.end(), {{1, 1, 1, SHAFT_OPACITY}, {1, 1, 1, 0}});
    }

    AddStripIndices(cone);
    return std::make_shared<Mesh>(std::move(cone));
}

void AddBox(SceneObject& parent, std::string name, Vec3 center, Vec3 size) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.SetLocalPosition(center);
    box.Add<MeshRenderer>(Mesh::Box(size), Material::Create(POST_COLOR));
}

void AddShaft(SceneObject& lamp) {
    // Black adds nothing under additive blending, so this starting colour leaves what is behind
    // the cone unchanged. Both sides are drawn because the cone is open and can be looked into.
    auto haze = Material::Create(engine::BLACK);
    haze->blend = engine::BlendMode::Additive;
    haze->doubleSided = true;
    haze->unlit = 1;

    SceneObject& shaft = lamp.AddChild("Shaft");
    shaft.Add<MeshRenderer>(ShaftMesh(), std::move(haze)).castsShadows = false;
    shaft.Add<highway::Vexar_Lightshaft>();
}

/// Its arm reaches out along -x.
void BuildStreetLamp(SceneObject& post) {
    AddBox(post, "Pole", {0, POST_SIZE.y / 2, 0}, POST_SIZE);
    AddBox(post, "Arm", {-ARM_SIZE.x / 2, POST_SIZE.y, 0}, ARM_SIZE);

    SceneObject& lamp = post.AddChild("Lamp");
    // Puts the bulb's outer edge level with the tip of the arm: its centre is at 0.4 - 2.4 = -2,
    // so it spans -2.4 to -1.6. It hangs at a height of 5.68, and the cone, 5.8 long, ends 0.12
    // below the foot of the post.
    lamp.SetLocalPosition({BULB_SIZE.x / 2 - ARM_SIZE.x, POST_SIZE.y - ARM_SIZE.y, 0});
    // Turns z downwards, which aims the spotlight and the cone at the road together.
    lamp.SetLocalRotation(engine::Euler(90, 0, 0));
    AddBox(lamp, "Bulb", {}, BULB_SIZE);
    AddShaft(lamp);

    auto& light = lamp.Add<engine::Light>();
    light.type = engine::Light::Type::Spot;
    light.color = LAMP_COLOR;
    light.intensity = LAMP_INTENSITY;
    light.range = LAMP_RANGE;
    light.spotAngle = LAMP_ANGLE;

    auto& flare = lamp.Add<engine::LensFlare>();
    flare.color = LAMP_COLOR;
    flare.size = FLARE_METRES;
    lamp.Add<highway::Vexar_LensFlare>();
    lamp.Add<highway::Vexar_LightBox>();
}

} // namespace

SceneObject& AddRoadGrain(highway::Vexar_CurvedRoad& road) {
    auto grit = Material::Create(engine::WHITE);
    grit->texture = GritTexture();
    grit->blend = engine::BlendMode::Alpha;

    SceneObject& grain = road.Object().AddChild("Grain");
    grain.Add<MeshRenderer>(GrainMesh(road.splineContainer->spline), std::move(grit)).castsShadows =
        false;
    // Makes the grit follow the same bones as the road; without this it would keep its first shape
    // when the road bends.
    grain.Add<engine::MeshSkin>().Bind(road.bones);
    grain.Add<highway::Vexar_BlurredRoadShader>();
    return grain;
}

void AddStreetLamps(highway::Vexar_CurvedRoad& road) {
    for (int index = 0; index < LAMPS_PER_PIECE; ++index) {
        // The half step puts the first lamp at 1/24 of the piece and the last at 23/24, so the
        // spacing carries on evenly into a piece that joins on.
        const float along = (static_cast<float>(index) + 0.5F) / LAMPS_PER_PIECE;
        // Lamps alternate sides. The half turn moves a post from x = 5.9 to x = -5.9 and also
        // turns its arm round, so that arms on both sides reach towards the road, to 3.5 from the
        // line.
        const engine::Quat side = engine::Euler(0, index % 2 == 0 ? 0 : 180, 0);

        SceneObject& post = road.Object().AddChild("StreetLamp");
        post.SetLocalRotation(side);
        post.SetLocalPosition(road.splineContainer->spline.Position(along) +
                              side * engine::RIGHT * POST_OFFSET);
        BuildStreetLamp(post);
    }
}

} // namespace demos
