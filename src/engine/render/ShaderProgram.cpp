/*
 * Turns shader files into a linked OpenGL program and sets its uniforms by name. The constructor
 * puts a preamble before each stage's source, compiles both stages and links them; a failure in
 * either step throws an AssetError with the driver's log. Each setter goes through Location, which
 * remembers what it looked up. The glUniform calls write to the program in use, so this one must
 * be in use before a setter is called.
 */
#include "engine/render/ShaderProgram.h"

#include <array>
#include <sstream>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/assets/AssetFiles.h"

namespace engine {
namespace {

constexpr std::string_view INCLUDE = "#include \"";
constexpr GLsizei LOG_LENGTH = 2048;

std::string ReadSource(const std::string& file) {
    std::istringstream lines(ReadAsset("shaders/" + file));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        // Only a directive at the very start of a line is followed. For #include "view.glsl" the
        // prefix has 10 characters and the last quote is at 19, which leaves the 9 characters of
        // the name. Included files may include others, but never themselves in a circle, as the
        // recursion would not end.
        if (line.starts_with(INCLUDE)) {
            source += ReadSource(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()));
        } else {
            source += line + '\n';
        }
    }

    return source;
}

// GLSL ES wants the version line before anything else, so shader files must not have one of their
// own. Defines are split at white space, and an empty string adds none.
std::string Preamble(std::string_view defines) {
    std::string preamble = "#version 300 es\nprecision highp float;\n";
    std::istringstream words{std::string(defines)};
    for (std::string word; words >> word;) {
        preamble += fmt::format("#define {}\n", word);
    }

    return preamble;
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    const std::string source = Preamble(defines) + ReadSource(file);
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The program keeps the shader for as long as it needs it.
    glDeleteShader(shader);

    // A deleted shader lives on while it is attached, so its status and log can still be read
    // here.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, LOG_LENGTH> log{};
        glGetShaderInfoLog(shader, LOG_LENGTH, nullptr, log.data());
        throw AssetError(fmt::format("Cannot compile the shader {}: {}", file, log.data()));
    }
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view defines)
    : _id(glCreateProgram()) {
    AttachStage(_id, GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines);
    AttachStage(_id, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines);
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, LOG_LENGTH> log{};
        glGetProgramInfoLog(_id, LOG_LENGTH, nullptr, log.data());
        throw AssetError(fmt::format("Cannot link the shader {}: {}", name, log.data()));
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_id);
}

void ShaderProgram::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, const Vec2& value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void ShaderProgram::Set(std::string_view uniform, const Vec3& value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(std::string_view uniform, const Vec4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value) {
    // GLM stores matrices column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(std::string_view uniform, std::span<const Vec4> values) {
    // The count is in vectors, not floats. The span must not be empty, because its front is read.
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

int ShaderProgram::Location(std::string_view uniform) {
    // Locations are fixed once a program is linked, so an entry stays valid. A missing uniform is
    // remembered as -1, which OpenGL ignores when it is set. The string is built only on the first
    // lookup.
    auto found = _locations.find(uniform);
    if (found == _locations.end()) {
        const std::string name(uniform);
        found = _locations.emplace(name, glGetUniformLocation(_id, name.c_str())).first;
    }

    return found->second;
}

} // namespace engine
