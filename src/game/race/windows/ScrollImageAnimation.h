#pragma once

#include "engine/ui/RawImage.h"

namespace game {

/// Lets a repeating pattern drift, even while the game stands still.
class ScrollImageAnimation final : public engine::Component {
public:
    /// Its own object's image when unset.
    engine::Handle<engine::RawImage> targetImage;

    /// Shares of the pattern in a second.
    engine::Vec2 scrollSpeed{0.1F, 0.0F};

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace game
