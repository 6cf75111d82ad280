#pragma once

namespace game {

/// A component of the car that works only in a race. The scene's car service switches it.
class IRaceOnlyComponent {
public:
    virtual ~IRaceOnlyComponent() = default;

    virtual void SetActive(bool isActive) = 0;
};

} // namespace game
