#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace engine {

/// A component that the renderer can find without walking the tree.
template <class Self>
class Listed : public Component {
public:
    /// Those that are active and enabled, the most recently enabled last.
    [[nodiscard]] static const std::vector<Self*>& All() { return PerRun<List>().members; }

protected:
    void OnEnable() override { PerRun<List>().members.push_back(static_cast<Self*>(this)); }
    void OnDisable() override { std::erase(PerRun<List>().members, static_cast<Self*>(this)); }

private:
    struct List {
        std::vector<Self*> members;
    };
};

} // namespace engine
