#pragma once

#include "engine/render/Camera.h"

namespace content {

/// The scene's camera. It stays where it is put.
engine::Camera& AddMainCamera();

/// The scene's camera, moved by whichever virtual camera is live.
engine::Camera& AddDirectedCamera();

} // namespace content
