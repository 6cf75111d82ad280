#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace content {

// Small motions that only please the eye, so they run through pauses: `icon.Object().Add<Bob>()`.

/// Springs up to full size whenever it is switched on.
class PopIn final : public engine::Component {
private:
    void OnEnable() override;

    engine::Tween _spring;
};

/// Turns clockwise for ever.
class Spin final : public engine::Component {
public:
    explicit Spin(float degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

private:
    void OnFrame() override;

    float _degreesPerSecond;
};

/// Breathes, to draw the eye. `depth` is the share by which it grows.
class Pulse final : public engine::Component {
public:
    explicit Pulse(float depth = 0.06F) : _depth(depth) {}

private:
    void OnFrame() override;
    void OnDisable() override;

    float _depth;
};

/// Floats to and fro by `reach` canvas units, as a pointing hand does. Not inside a row or column.
class Bob final : public engine::Component {
public:
    explicit Bob(engine::Vec2 reach = {0, 16}) : _reach(reach) {}

private:
    void OnFrame() override;

    engine::Vec2 _reach;
    engine::Vec2 _offset;
};

} // namespace content
