#pragma once

namespace engine {

/// A size in pixels. `PerRun<Screen>()` is the window's, kept up to date by the `Renderer`.
struct Screen {
    int width = 540;
    int height = 960;

    [[nodiscard]] float Aspect() const {
        return static_cast<float>(width) / static_cast<float>(height);
    }

    bool operator==(const Screen&) const = default;
};

} // namespace engine
