/*
 * Evaluates a curve as one cubic per pair of neighbouring keys, and converts it from and to JSON.
 * The constructor sorts the keys, which both Linear and Evaluate depend on. Writing gives four
 * numbers per key, so a linear curve is saved through its slopes and reads back as an ordinary
 * list.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/assets/JsonReader.h"

namespace engine {
namespace {

std::vector<Curve::Key> ReadKeys(const JsonReader& reader) {
    std::vector<Curve::Key> keys;
    for (std::size_t i = 0; i < reader.ItemCount(); ++i) {
        const JsonReader numbers = reader.Item(i);
        if (numbers.ItemCount() != 2 && numbers.ItemCount() != 4) {
            numbers.Expected("[time, value] or [time, value, inTangent, outTangent]");
        }

        Curve::Key key{numbers.Item(0).Float(), numbers.Item(1).Float()};
        if (numbers.ItemCount() == 4) {
            key.inTangent = numbers.Item(2).Float();
            key.outTangent = numbers.Item(3).Float();
        }
        keys.push_back(key);
    }
    return keys;
}

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Keys with equal times keep their given order, so two of them make a jump from the first
    // value to the second.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve._keys.size(); ++i) {
        Key& from = curve._keys[i - 1];
        Key& to = curve._keys[i];
        const float slope =
            to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
        // With both tangents equal to the slope, the cubic in Evaluate reduces to a straight line.
        from.outTangent = slope;
        to.inTangent = slope;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }

    // This finds the first key later than `time`, so the span below is above zero even where keys
    // share a time.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (to == _keys.begin() || to == _keys.end()) {
        return to == _keys.begin() ? _keys.front().value : _keys.back().value;
    }

    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // From (0, 0) to (2, 10) with flat tangents, time 0.5 gives t = 0.25, blend = 0.15625 and a
    // value of 1.5625.
    const float blend = t * t * (3 - 2 * t);
    const float bend = t * (1 - t) * ((1 - t) * from.outTangent - t * to->inTangent);
    return from.value + (to->value - from.value) * blend + bend * span;
}

void ReadJson(const JsonReader& reader, Curve& curve) {
    curve = reader.Is(Json::Kind::Object) ? Curve::Linear(ReadKeys(reader.Member("linear")))
                                          : Curve(ReadKeys(reader));
}

Json WriteJson(const Curve& curve, JsonDialect) {
    Json keys = Json::Array();
    for (const Curve::Key& key : curve.Keys()) {
        keys.Add(Json::Array().Add(key.time).Add(key.value).Add(key.inTangent).Add(key.outTangent));
    }
    return keys;
}

} // namespace engine
