#pragma once

#include <string>
#include <utility>

namespace engine {

class Json;
class JsonReader;
enum class JsonDialect;

/// A sound by name: "horn" is assets/sounds/horn.ogg, horn.flac or horn.wav. The file is read when
/// it is first needed; a config that names a missing one is refused.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name) : _name(std::move(name)) {}
    AudioClip(const char* name) : _name(name) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }

    /// In seconds at pitch 1; 0 for no clip.
    [[nodiscard]] float Length() const;

    auto operator<=>(const AudioClip&) const = default;

private:
    std::string _name;
};

void ReadJson(const JsonReader& reader, AudioClip& clip);
[[nodiscard]] Json WriteJson(const AudioClip& clip, JsonDialect dialect);

} // namespace engine
