#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class MeshRenderer;

/// Throws a picture along its object's forward onto whatever of a mesh lies in a box and faces it.
/// The picture is cut to shape once, at the first frame, and from then on moves with the projector.
class DecalProjector final : public Component {
public:
    /// May be changed at any time; without one nothing is shown.
    std::shared_ptr<Material> material;

    /// Of the box, which begins at the object: the picture's width and height, and its reach.
    Vec3 size{1, 1, 1};

    /// Without one the picture lies flat on the far end of the box.
    Handle<MeshRenderer> receiver;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Handle<MeshRenderer> _picture;
};

} // namespace engine
