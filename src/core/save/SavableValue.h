#pragma once

#include <stdexcept>
#include <string>

#include "core/save/StoredText.h"
#include "engine/assets/Serialization.h"
#include "engine/storage/Preferences.h"

namespace core {

/// One value kept as JSON under a key of its own. It reads the store once, when it is made, and
/// writes on every assignment; the store's next flush puts it on disk.
template <class T>
class SavableValue {
public:
    explicit SavableValue(std::string storeKey, T defaultValue = T())
        : _storeKey(std::move(storeKey)),
          _value(defaultValue),
          _prevValue(std::move(defaultValue)) {
        if (_storeKey.empty()) {
            throw std::invalid_argument("A SavableValue needs a key");
        }
        LoadFromPrefs();
    }

    [[nodiscard]] const T& Value() const { return _value; }

    /// The value before the last assignment.
    [[nodiscard]] const T& PrevValue() const { return _prevValue; }

    /// Writes and announces even a value that has not changed.
    void SetValue(T value) {
        _prevValue = std::exchange(_value, std::move(value));
        SaveToPrefs();
        OnChanged.Invoke();
    }

    engine::Event<> OnChanged;

private:
    void LoadFromPrefs() {
        T stored = _value;
        const auto read = [&](const engine::JsonReader& json) {
            engine::Deserialize(json, stored);
        };

        if (engine::PerRun<engine::Preferences>().HasKey(_storeKey) &&
            ReadStoredText(_storeKey, read)) {
            _value = std::move(stored);
        } else {
            SaveToPrefs();
        }
    }

    void SaveToPrefs() const {
        const engine::Json json = engine::Serialize(_value, engine::JsonDialect::Save);
        engine::PerRun<engine::Preferences>().SetString(_storeKey, json.Compact());
    }

    std::string _storeKey;
    T _value;
    T _prevValue;
};

} // namespace core
