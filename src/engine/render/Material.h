#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/DrawState.h"

namespace engine {

class GraphicsDevice;
class ShaderProgram;
class Texture;

/// How a surface looks. Renderers share materials; `MeshRenderer::OwnMaterial` gives a copy that
/// can be changed for one of them alone.
class Material {
public:
    static constexpr std::string_view BASE_COLOR = "_BaseColor";
    static constexpr std::string_view EMISSION_COLOR = "_EmissionColor";

    /// From 0 to 1: smears the texture along its v axis, as speed does to a road.
    static constexpr std::string_view BLUR_INTENSITY = "_BlurIntensity";

    /// On from the start. While it is off, `emissionColor` is ignored.
    static constexpr std::string_view EMISSION_KEYWORD = "_EMISSION";

    [[nodiscard]] static std::shared_ptr<Material> Create(Color color, float gloss = 0);
    [[nodiscard]] std::shared_ptr<Material> Clone() const;

    // Properties by name. The two colours above are the fields below; any other name is kept for
    // whoever reads it, and reads as zero until it is set.

    void SetColor(std::string_view property, Color color);
    [[nodiscard]] Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    [[nodiscard]] float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);

    /// Null takes it away.
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);

    void EnableKeyword(std::string_view keyword) { _keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { _keywords.erase(std::string(keyword)); }
    [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const {
        return _keywords.contains(keyword);
    }

    /// Switches to `screenShader`, with each property as the uniform of its name. For a texture
    /// "_MaskTex" the word HAS_MaskTex is defined. Sampler unit 0 is left for the picture.
    ShaderProgram& UseScreenShader(GraphicsDevice& device) const;

    std::string name;

    /// For a material that is drawn over a whole picture: its program in assets/shaders/.
    std::string screenShader;

    /// Multiplies the vertex colours and the texture.
    Color baseColor = WHITE;

    /// Light that the surface adds of its own; may be brighter than white.
    Color emissionColor = BLACK;

    /// 0 is matt, 1 car paint, more is glass. Gloss is shaded per pixel, so it costs.
    float gloss = 0;

    /// The share of the base colour that shows without any light, from 0 to 1.
    float unlit = 0;

    std::shared_ptr<Texture> texture;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool fog = true;

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::set<std::string, std::less<>> _keywords{std::string(EMISSION_KEYWORD)};
};

} // namespace engine
