#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawState.h"
#include "engine/render/Listed.h"
#include "engine/scene/Time.h"

namespace engine {

class Texture;

/// Small pictures that face the camera: smoke, flames, sparks, confetti. It emits from its object,
/// along that object's forward. All settings may be changed while it plays.
class ParticleSystem final : public Listed<ParticleSystem> {
public:
    /// Each particle draws its own value between the two; one number is a constant.
    struct Spread {
        Spread(float value = 0) : low(value), high(value) {}
        Spread(float from, float to) : low(from), high(to) {}

        float low;
        float high;
    };

    struct Burst {
        float time = 0;
        int count = 0;
    };

    enum class Shape { Cone, Sphere };

    /// Whether particles stay behind when the object moves, or move with it.
    enum class Space { World, Local };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    // These three also apply to the systems below this one.

    /// Starts from the beginning, unless it is emitting already.
    void Play();

    /// Ends emission; the particles live on.
    void Stop();
    void Clear();

    /// Emits at once, whether it plays or not.
    void Emit(int count);

    [[nodiscard]] bool IsEmitting() const { return _isEmitting; }
    [[nodiscard]] bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    [[nodiscard]] float SizeOf(const Particle& particle) const;
    [[nodiscard]] Color ColorOf(const Particle& particle) const;
    [[nodiscard]] Vec3 VelocityOf(const Particle& particle) const;

    // Playing

    float duration = 1;
    float startDelay = 0;
    bool loop = false;
    bool playOnEnable = true;
    Clock clock = Clock::Scaled;
    Space space = Space::World;
    int maxParticles = 300;

    // Emission

    bool emissionEnabled = true;

    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;

    Shape shape = Shape::Cone;
    float radius = 0;

    /// Degrees between the cone's axis and its side.
    float coneAngle = 20;

    // A new particle

    Spread lifetime = 1;
    Spread startSpeed = 1;
    Spread startSize = 1;     ///< Metres across.
    Spread startRotation = 0; ///< Degrees.
    Spread spin = 0;          ///< Degrees a second.
    Color startColor = WHITE;

    /// When not empty, each particle is also tinted with one of these.
    std::vector<Color> palette;

    // Its life. Each list holds factors, spaced evenly from birth to death; an empty one is 1.

    std::vector<float> sizeOverLife;
    std::vector<float> speedOverLife;
    std::vector<Color> colorOverLife;

    /// Metres a second squared, downwards.
    float gravity = 0;

    // Its picture

    /// A soft disc when empty.
    std::shared_ptr<Texture> texture;
    BlendMode blend = BlendMode::Alpha;

    /// Above 0, a particle is drawn as a streak over the way it travels in this many seconds.
    float stretch = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Start();
    void Age(float seconds);
    void EmitDue(float seconds);
    void EmitBursts(float from, float to);
    void Spawn(Vec3 origin);
    void ShiftOrigin(Vec3 offset);

    std::vector<Particle> _particles;
    Vec3 _lastPosition;

    /// Seconds into the current cycle; negative during the start delay.
    float _time = 0;
    float _owed = 0;
    bool _isEmitting = false;
    bool _isNewlyEnabled = false;
};

} // namespace engine
