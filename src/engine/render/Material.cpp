#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(Color color, float gloss) {
    auto material = std::make_shared<Material>();
    material->baseColor = color;
    material->gloss = gloss;
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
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

} // namespace engine
