#pragma once

namespace game {

/// A component of the car that works only in idle mode. The scene's car service switches it.
class IIdleOnlyComponent {
public:
    virtual ~IIdleOnlyComponent() = default;

    virtual void SetEnable(bool value) = 0;
};

} // namespace game
