#pragma once

namespace game {

enum class LevelMode { None, Idle, Race };

} // namespace game
