#pragma once

#include "core/save/ISavable.h"
#include "engine/scene/Event.h"

namespace core {

/// A save record that wraps one payload and announces its changes. Writers edit Value() in place,
/// call NotifyChanges() and then ISaveService::SaveData; the record never saves itself.
template <class T>
class SavableData : public ISavable {
public:
    [[nodiscard]] T& Value() { return _value; }
    [[nodiscard]] const T& Value() const { return _value; }

    /// Announces the payload unless it is the current one: an equal number, or the same record.
    void SetValue(const T& value) {
        if (!IsCurrent(value)) {
            _value = value;
            NotifyChanges();
        }
    }

    void NotifyChanges() const { OnChanged.Invoke(_value); }

    engine::Event<const T&> OnChanged;

    friend void ReadJson(const engine::JsonReader& reader, SavableData& record) {
        if (reader.Has(PAYLOAD_MEMBER)) {
            engine::Deserialize(reader.Member(PAYLOAD_MEMBER), record._value);
        }
    }

    friend engine::Json WriteJson(const SavableData& record, engine::JsonDialect dialect) {
        return engine::Json::Object().Set(PAYLOAD_MEMBER,
                                          engine::Serialize(record._value, dialect));
    }

private:
    static constexpr std::string_view PAYLOAD_MEMBER = "_value";

    [[nodiscard]] bool IsCurrent(const T& value) const {
        if constexpr (std::is_scalar_v<T>) {
            return value == _value;
        } else {
            return &value == &_value;
        }
    }

    T _value{};
};

} // namespace core
