#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

class Json;
class JsonReader;
enum class JsonDialect;

/// A value over time, speed or anything else: smooth between its keys and level beyond the ends.
/// In a config it is a list of [time, value] or [time, value, inTangent, outTangent], or
/// {"linear": [[time, value], ...]} for straight lines.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes on either side of the key.
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    /// Straight lines from key to key.
    [[nodiscard]] static Curve Linear(std::vector<Key> keys);

    /// 0 when there are no keys.
    [[nodiscard]] float Evaluate(float time) const;

    /// In order of time.
    [[nodiscard]] const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

void ReadJson(const JsonReader& reader, Curve& curve);
[[nodiscard]] Json WriteJson(const Curve& curve, JsonDialect dialect);

} // namespace engine
