#pragma once

#include "engine/render/Camera.h"

namespace content {

/// The scene's camera. It stays where it is put.
engine::Camera& AddMainCamera();

/// The scene's camera, moved by whichever virtual camera is live.
engine::Camera& AddDirectedCamera();

/// A directed camera that looks only as far down the road as a frame's budget allows.
engine::Camera& AddRoadCamera();

} // namespace content
