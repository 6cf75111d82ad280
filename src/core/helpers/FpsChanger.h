#pragma once

#include "engine/scene/Component.h"

namespace core {

/// A debugging aid: F1 to F5 run the game at 1, 5, 10, 30 and 60 sixtieths of its speed.
class FpsChanger final : public engine::Component {
public:
    static void SetFPS(int value);

private:
    void OnFrame() override;
};

} // namespace core
