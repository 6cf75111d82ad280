/*
 * Keeps the common settings of a surface in fields and the rest in maps by name. `SetColor` and
 * `GetColor` lead the two known colour names to their fields, so both ways of access agree.
 * `UseScreenShader` turns the maps into a program variant and its uniforms; `baseColor`,
 * `emissionColor` and the keywords take no part in that.
 */
#include "engine/render/Material.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Material> Material::Create(Color color, float gloss) {
    auto material = std::make_shared<Material>();
    material->baseColor = color;
    material->gloss = gloss;
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    // The maps are copied but the textures are shared, since only their pointers are: setting a
    // property on the copy leaves the original alone, while changing a texture's content shows in
    // both.
    return std::make_shared<Material>(*this);
}

void Material::SetColor(std::string_view property, Color color) {
    if (property == BASE_COLOR) {
        baseColor = color;
    } else if (property == EMISSION_COLOR) {
        emissionColor = color;
    } else {
        _colors[std::string(property)] = color;
    }
}

Color Material::GetColor(std::string_view property) const {
    if (property == BASE_COLOR) {
        return baseColor;
    }

    if (property == EMISSION_COLOR) {
        return emissionColor;
    }

    const auto found = _colors.find(property);
    return found != _colors.end() ? found->second : CLEAR;
}

void Material::SetFloat(std::string_view property, float value) {
    _floats[std::string(property)] = value;
}

float Material::GetFloat(std::string_view property) const {
    const auto found = _floats.find(property);
    return found != _floats.end() ? found->second : 0;
}

void Material::SetVector(std::string_view property, Vec4 value) {
    // Vectors live in the same map as colours, so `GetColor` reads one back as r, g, b, a, and a
    // colour set later under that name replaces it.
    _colors[std::string(property)] = {value.x, value.y, value.z, value.w};
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    if (value) {
        _textures[std::string(property)] = std::move(value);
    } else {
        // Null is never stored, so `UseScreenShader` can bind each entry without a check.
        _textures.erase(std::string(property));
    }
}

ShaderProgram& Material::UseScreenShader(GraphicsDevice& device) const {
    std::string defines;
    for (const auto& [property, value] : _textures) {
        // The property brings its own underscore. The map is sorted by name, so the same textures
        // give the same string, and thus the same program, in whatever order they were set.
        defines += "HAS" + property + " ";
    }

    ShaderProgram& program = device.UseProgram(screenShader, defines);
    for (const auto& [property, value] : _floats) {
        program.Set(property, value);
    }

    for (const auto& [property, value] : _colors) {
        // Sent as stored, not premultiplied, so that values from `SetVector` arrive unchanged.
        program.Set(property, Vec4{value.r, value.g, value.b, value.a});
    }

    int unit = 0;
    for (const auto& [property, value] : _textures) {
        // Counts up before use: the first texture gets unit 1, the second unit 2. The sampler
        // uniform below holds that unit number.
        value->Bind(device, ++unit);
        program.Set(property, unit);
    }

    return program;
}

} // namespace engine
