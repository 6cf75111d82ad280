#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Layer.h"

namespace engine {

class Collider;

/// How a surface rubs and bounces. Two that touch use the means of their values.
struct PhysicsMaterial {
    float friction = 0.6F;
    float bounciness = 0;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a query finds triggers too.
enum class Triggers { Ignore, Include };

/// The run's physics settings, and questions about its active colliders as they stand now. A cast
/// does not find a collider that it starts inside, and its direction may have any length.
class Physics {
public:
    [[nodiscard]] static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// Gives values to a name in Collider::material. Any other name has the default ones.
    static void DefineMaterial(const std::string& name, PhysicsMaterial material);

    /// At first all layers meet. Those that ignore each other share no contact, trigger or wheel.
    static void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);

    [[nodiscard]] static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                                           float maxDistance,
                                                           LayerMask layers = LayerMask::All(),
                                                           Triggers triggers = Triggers::Ignore);

    /// One hit for each collider, the nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                                            float maxDistance,
                                                            LayerMask layers = LayerMask::All(),
                                                            Triggers triggers = Triggers::Ignore);

    [[nodiscard]] static std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents,
                                                           Vec3 direction, Quat rotation,
                                                           float maxDistance,
                                                           LayerMask layers = LayerMask::All(),
                                                           Triggers triggers = Triggers::Ignore);

    [[nodiscard]] static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                                              LayerMask layers = LayerMask::All(),
                                                              Triggers triggers = Triggers::Ignore);

    [[nodiscard]] static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents,
                                                           Quat rotation,
                                                           LayerMask layers = LayerMask::All(),
                                                           Triggers triggers = Triggers::Ignore);
};

} // namespace engine
