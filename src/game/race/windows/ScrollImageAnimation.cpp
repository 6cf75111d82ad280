/*
 * Shifts an image's texture offset a little each frame, in unscaled time.
 */
#include "game/race/windows/ScrollImageAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace game {

void ScrollImageAnimation::OnCreate() {
    if (!targetImage) {
        targetImage = Object().Require<engine::RawImage>();
    }
}

void ScrollImageAnimation::OnFrame() {
    engine::Vec2& offset = targetImage->textureOffset;
    // Keeping only the fraction stops the offset from growing without end: 0.95 + 0.1 wraps to
    // 0.05.
    offset = glm::fract(offset + scrollSpeed * engine::Time::UnscaledDelta());
}

} // namespace game
