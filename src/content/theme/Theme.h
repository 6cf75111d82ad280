#pragma once

// The game's look, as the widgets that its screens are put together from. Each takes its parent,
// the name of its object and a Spot, and returns the parts that a component's fields need:
//
//     auto& popup = MakePopup<PausePopUp>(root);
//     const FrameView frame = AddFrame(root, "PAUSE", {FRAME_WIDTH, 700});
//     popup.resumeButton = AddTextButton(frame.body, "resumeButton", "RESUME", Tone::Green,
//                                        At(anchor::BOTTOM, {}, BUTTON_SIZE)).button;
//
// Buttons that start a video are in VideoButtons.h.

#include "content/theme/Buttons.h"
#include "content/theme/Labels.h"
#include "content/theme/Meters.h"
#include "content/theme/Motion.h"
#include "content/theme/Palette.h"
#include "content/theme/Screens.h"
#include "content/theme/Spot.h"
#include "content/theme/Surfaces.h"
