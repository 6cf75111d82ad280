#pragma once

#include "content/theme/Buttons.h"
#include "core/ads/AdsListener.h"

namespace content {

/// A button that pays for a watched video: subscribe the grant to `listener.receiveRewardEvent`.
struct VideoButtonView : ButtonView {
    core::AdsListener& listener;
};

/// A label beside the video sign, which gives way to a spinner while the device is offline.
VideoButtonView AddVideoButton(SceneObject& parent, std::string name, std::string text,
                               core::PlacementType placement, Tone tone, const Spot& spot,
                               const TextLook& look = HEADING);

/// Makes any button start a video, and pins the video sign to its top left corner.
core::AdsListener& AddVideoTag(const ButtonView& view, core::PlacementType placement);

} // namespace content
