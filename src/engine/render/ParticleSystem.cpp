/*
 * Simulates particles: it spawns them, moves them and removes them when their lifetime is over.
 * OnLateFrame drives it all: it carries out a pending start, ages the living particles and then
 * emits, so a frame's new particles first move in the next one. Between frames, _time holds the
 * place in the cycle, _owed the fraction of a particle still due and _lastPosition the start of
 * the next stretch of trail.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Particles have a generator of their own, so that an effect never changes the game.
struct ParticleChance : Chance {};

float Draw(ParticleSystem::Spread spread) {
    return PerRun<ParticleChance>().Range(spread.low, spread.high);
}

// Spawn keeps only lifetimes above 0, so the division is defined. With keys 1, 2, 0 at three
// quarters of the life, the place is 1.5 and the result 1.
template <typename Value>
Value OverLife(const std::vector<Value>& keys, const ParticleSystem::Particle& particle,
               Value otherwise) {
    if (keys.empty()) {
        return otherwise;
    }

    const std::size_t last = keys.size() - 1;
    const float place = Clamp01(particle.age / particle.lifetime) * static_cast<float>(last);
    const auto key = static_cast<std::size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, last)], place - std::floor(place));
}

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        if (!system->_isEmitting) {
            system->Start();
        }
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->_isEmitting = false;
        // Also cancels a start that is still waiting for the late frame.
        system->_isNewlyEnabled = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int index = 0; index < count; ++index) {
        Spawn(Object().Position());
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * OverLife(sizeOverLife, particle, 1.0F);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * OverLife(colorOverLife, particle, WHITE);
}

Vec3 ParticleSystem::VelocityOf(const Particle& particle) const {
    return particle.velocity * OverLife(speedOverLife, particle, 1.0F);
}

void ParticleSystem::OnCreate() {
    Runtime::Current().OriginShifted.Subscribe(this, &ParticleSystem::ShiftOrigin);
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();

    // Whoever added or enabled it may still set it up and place it, so it starts late in the frame.
    _isNewlyEnabled = true;
}

void ParticleSystem::OnLateFrame() {
    // The flag is cleared even when playOnEnable is off, so turning that on later starts nothing
    // by itself.
    if (std::exchange(_isNewlyEnabled, false) && playOnEnable) {
        Start();
    }

    const float seconds = Time::Delta(clock);
    Age(seconds);

    if (_isEmitting) {
        EmitDue(seconds);
        _lastPosition = Object().Position();
    }
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Start() {
    _isEmitting = true;
    _time = -startDelay;
    _owed = 0;
    // Without this, a restart would strew particles all the way from where it last emitted.
    _lastPosition = Object().Position();
}

void ParticleSystem::Age(float seconds) {
    // Gravity points down in the world, but local particles are stored in the object's axes, so
    // the direction is turned into those.
    const Vec3 down = space == Space::Local && !_particles.empty()
                          ? Object().InverseTransformDirection(-UP)
                          : -UP;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity += down * (gravity * seconds);
        // The speed curve scales the step only; the stored velocity keeps its full value for later
        // frames.
        particle.position += VelocityOf(particle) * seconds;
        particle.rotation += particle.spin * seconds;
    }

    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float from = _time;
    _time += seconds;

    // The clock runs on while emission is off, so bursts passed meanwhile are skipped, not saved
    // up.
    if (emissionEnabled) {
        EmitBursts(from, _time);

        // Spreading a frame's particles over the way travelled keeps a fast car's trail whole.
        const float until = loop ? _time : std::min(_time, duration);
        // Counts only time after the start delay and, without looping, before the end. At a rate
        // of 30, frames of 0.02 seconds owe 0.6 each: none appears in the first, one in the
        // second, and 0.2 is carried over.
        _owed += rate * std::max(until - std::max(from, 0.0F), 0.0F);
        const float count = std::floor(_owed);
        _owed -= count;
        for (float index = 1; index <= count; ++index) {
            // Four particles land at 1/4, 2/4, 3/4 and the end of the way; the start belongs to
            // the previous frame.
            Spawn(Lerp(_lastPosition, Object().Position(), index / count));
        }
    }

    if (_time > duration) {
        _isEmitting = loop && duration > 0;
        if (_isEmitting) {
            _time = Repeat(_time, duration);
            // Catches bursts early in the new cycle: with a duration of 1, a frame from 0.9 to
            // 1.05 also covers 0 to 0.05.
            EmitBursts(0, _time);
        }
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        // The start is included and the end is not, so a burst on the border between two frames
        // fires once.
        if (emissionEnabled && burst.time >= from && burst.time < to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Spawn(Vec3 origin) {
    // A particle over the limit is dropped, not postponed, as EmitDue has already taken it off
    // _owed.
    if (std::ssize(_particles) >= maxParticles) {
        return;
    }

    Chance& chance = PerRun<ParticleChance>();
    Vec3 offset = chance.InsideUnitSphere();
    Vec3 direction = Normalized(offset);
    if (shape == Shape::Cone) {
        // The root spreads particles evenly over the disc instead of crowding its centre. A value
        // of 0.25 gives a reach of 0.5: half the radius out and, for a cone of 20 degrees, tilted
        // by 10.
        const float reach = std::sqrt(chance.Value());
        const float angle = coneAngle * DEG_TO_RAD * reach;
        const Vec3 outwards = Normalized({offset.x, offset.y, 0});
        offset = outwards * reach;
        direction = FORWARD * std::cos(angle) + outwards * std::sin(angle);
    }

    Particle particle{.position = offset * radius,
                      .velocity = direction * Draw(startSpeed),
                      .color = startColor,
                      .size = Draw(startSize),
                      .rotation = Draw(startRotation),
                      .spin = Draw(spin),
                      .lifetime = Draw(lifetime)};
    if (!palette.empty()) {
        particle.color = startColor * palette[chance.Range(0, static_cast<int>(palette.size()))];
    }

    // Local particles stay relative to the object, so `origin` matters only in world space.
    if (space == Space::World) {
        particle.position = origin + Object().TransformDirection(particle.position);
        particle.velocity = Object().TransformDirection(particle.velocity);
    }

    if (particle.lifetime > 0) {
        _particles.push_back(particle);
    }
}

void ParticleSystem::ShiftOrigin(Vec3 offset) {
    // This is a world position in either space; left behind, it would stretch the next trail
    // across the whole shift.
    _lastPosition += offset;
    if (space == Space::World) {
        for (Particle& particle : _particles) {
            particle.position += offset;
        }
    }
}

} // namespace engine
