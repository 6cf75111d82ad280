#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// A linked pair of shaders, owned by the device; see `GraphicsDevice::UseProgram`.
/// The setters apply to the program in use, and ignore a uniform that it does not have.
class ShaderProgram {
public:
    /// Builds assets/shaders/`name`.vert and .frag. The version line, the default precision and
    /// a `#define` for each word of `defines` are put in front, and `#include "file"` is followed.
    ShaderProgram(std::string_view name, std::string_view defines);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vec2& value);
    void Set(std::string_view uniform, const Vec3& value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec4> values);

    [[nodiscard]] unsigned Id() const { return _id; }

private:
    [[nodiscard]] int Location(std::string_view uniform);

    unsigned _id = 0;
    std::map<std::string, int, std::less<>> _locations;
};

} // namespace engine
