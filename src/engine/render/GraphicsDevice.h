#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawState.h"
#include "engine/render/GpuObject.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

/// What one frame sent to the device, over all passes.
struct FrameStatistics {
    int draws = 0;
    int triangles = 0;
};

/// Pixels of the current target, from its bottom left corner.
struct ScissorBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The graphics context of a window: its programs, its objects and its state.
/// To draw: `UseProgram`, set uniforms, `Texture::Bind`, `SetState`, `VertexStream::Draw`.
class GraphicsDevice {
public:
    /// The context must be current for as long as the device lives.
    GraphicsDevice();

    /// Switches to a program, building it on first use. `defines` are words such as "FOG SHADOW".
    ShaderProgram& UseProgram(std::string_view name, std::string_view defines = {});

    void SetState(const DrawState& state);

    /// Limits drawing to a box; nothing lifts the limit.
    void SetScissor(const std::optional<ScissorBox>& box);

    /// Draws one triangle over the whole target, for programs whose vertex stage is
    /// `#include "screen.glsl"`.
    void DrawScreen();

    /// Sends what was drawn so far on to the device, without waiting for it.
    void Flush();

    [[nodiscard]] GpuObject Create(GpuObject::Kind kind);

    /// Deletes dropped objects and starts the statistics afresh.
    void BeginFrame();

    void CountDraw(int triangles);
    [[nodiscard]] const FrameStatistics& Statistics() const { return _statistics; }

    /// Whether the processor does the drawing.
    [[nodiscard]] bool IsSoftware() const { return _isSoftware; }

private:
    std::shared_ptr<GpuObject::Bin> _bin = std::make_shared<GpuObject::Bin>();
    std::map<std::string, ShaderProgram, std::less<>> _programs;
    const ShaderProgram* _programInUse = nullptr;
    std::optional<DrawState> _state;
    FrameStatistics _statistics;
    bool _isSoftware = false;
};

} // namespace engine
