#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class UiPainter;

/// Unlit text in the 3D scene, in its object's xy plane; it reads rightly to a camera that looks
/// along the object's +z. The alignment of its style says where it stands to the object's position.
class WorldText final : public Component {
public:
    std::string text;

    /// The size is in metres.
    TextStyle style{.size = 1.0F};
    TextEffects effects;
    Color color = WHITE;

    /// Whether what stands before it hides it.
    bool depthTest = false;

    void Paint(UiPainter& painter);

private:
    void OnCreate() override;

    TextLayout _layout;
};

/// The texts in the world of a run; see `PerRun`.
struct WorldTextList {
    std::vector<Handle<WorldText>> texts;
};

} // namespace engine
