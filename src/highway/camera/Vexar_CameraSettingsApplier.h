#pragma once

#include "engine/scene/Component.h"

namespace highway {

/// Keeps the main camera in step with the stored graphics options.
class Vexar_CameraSettingsApplier final : public engine::Component {
public:
    /// Applies the draw distance, the shadows and the post-processing.
    static void Check();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace highway
