/*
 * Numbers layers by their place in a per-run list of names, so equal names give equal indices and
 * a new run starts again with "Default" alone at 0.
 */
#include "engine/scene/Layer.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Runtime.h"

namespace engine {
namespace {

struct LayerNames {
    std::vector<std::string> list{"Default"};
};

} // namespace

Layer Layer::Named(std::string_view name) {
    std::vector<std::string>& names = PerRun<LayerNames>().list;

    Layer layer;
    layer._index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the index one past the end. With 32 names stored that is 32, which
    // throws before the list grows, as a mask has bits 0 to 31.
    if (layer._index == COUNT) {
        throw std::length_error("No room for the layer " + std::string(name));
    }

    if (layer._index == std::ssize(names)) {
        names.emplace_back(name);
    }
    return layer;
}

std::optional<Layer> Layer::Find(std::string_view name) {
    const std::vector<std::string>& names = PerRun<LayerNames>().list;
    const auto place = std::ranges::find(names, name);
    if (place == names.end()) {
        return std::nullopt;
    }

    Layer layer;
    layer._index = static_cast<int>(place - names.begin());
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // Named registers a name it has not met, so building a mask can take up room.
        mask = mask | Of(Layer::Named(name));
    }
    return mask;
}

} // namespace engine
