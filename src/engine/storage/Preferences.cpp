/*
 * Keeps all preferences in memory and writes only what changed. Getters read the map; setters and
 * deletions also note the key, and Flush passes the noted keys with the map to the file. Flush
 * runs on suspension, on destruction and before another file is opened.
 */
#include "engine/storage/Preferences.h"

#include "engine/log/Log.h"
#include "engine/storage/PreferencesFile.h"

namespace engine {

Preferences::Preferences() {
    Runtime::Current().OnSuspend.Subscribe(this, &Preferences::Flush);
}

Preferences::~Preferences() {
    Flush();
}

void Preferences::Open(const std::string& path) {
    // Pending changes belong to the old file, so they go out before it is closed. If none was
    // open, they are dropped below.
    Flush();
    _file.reset();
    _values.clear();
    _changedKeys.clear();

    try {
        _file = PreferencesFile::Open(path, _values);
    } catch (const StorageError& error) {
        // `_file` stays null, so Flush does nothing and later changes live in memory only.
        LogError("Cannot open {}, progress will not be saved: {}", path, error.what());
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    // A value of another type counts as missing: GetInt on a key set by SetFloat returns the
    // fallback.
    return entry != _values.end() ? std::get_if<T>(&entry->second) : nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value != nullptr ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value != nullptr ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Value value) {
    _values[std::string(key)] = std::move(value);
    _changedKeys.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // A noted key with no entry in `_values` is how a deletion reaches Write.
    _changedKeys.emplace(key);
    _values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    for (const auto& entry : _values) {
        _changedKeys.insert(entry.first);
    }
    _values.clear();
}

void Preferences::Flush() {
    if (_file == nullptr || _changedKeys.empty()) {
        return;
    }

    try {
        _file->Write(_changedKeys, _values);
        // Reached only when Write succeeds; after a failure the keys stay noted and the next Flush
        // tries them again.
        _changedKeys.clear();
        // Lets a later outage be logged anew.
        _isFailing = false;
    } catch (const StorageError& error) {
        // The game saves twice a second while it earns; one line for the whole outage is enough.
        if (!_isFailing) {
            LogError("Cannot save progress: {}", error.what());
        }
        _isFailing = true;
    }
}

} // namespace engine
