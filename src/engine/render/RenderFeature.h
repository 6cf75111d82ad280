#pragma once

#include <vector>

#include "engine/render/Listed.h"

namespace engine {

class Material;
struct View;

/// A camera's picture once everything in the world is drawn, see-through things included.
class ColorTarget {
public:
    [[nodiscard]] virtual const View& GetView() const = 0;

    /// Replaces the picture with what the material's `screenShader` makes of it.
    virtual void Blit(const Material& material) = 0;

protected:
    ~ColorTarget() = default;
};

/// One step over the whole of a camera's picture.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Execute(ColorTarget& target) = 0;
};

/// Adds passes to every camera while it is enabled, on whichever object it is. They run in the
/// order in which their features were enabled, before the camera's PostProcessVolume.
class RenderFeature : public Listed<RenderFeature> {
public:
    /// Makes the passes from the settings as they are now. Call it again after changing them.
    virtual void Create() = 0;

    /// Called for each picture that is drawn.
    virtual void AddRenderPasses(std::vector<RenderPass*>& passes) = 0;

private:
    void OnCreate() final { Create(); }
};

} // namespace engine
