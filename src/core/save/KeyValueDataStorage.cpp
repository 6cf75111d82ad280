/*
 * Moves records between their JSON text and the engine's key-value store, working through the
 * functions in RecordType so that it needs no concrete type. Load gives null both for empty text
 * and for text that cannot be read, which leaves the caller to make a fresh record. Save and
 * Delete flush before they return.
 */
#include "core/save/KeyValueDataStorage.h"

#include "core/save/StoredText.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"

namespace core {

using engine::PerRun;
using engine::Preferences;

std::shared_ptr<ISavable> KeyValueDataStorage::Load(const RecordType& type) {
    const std::string text = PerRun<Preferences>().GetString(type.key);
    if (text.empty()) {
        engine::LogInfo("Creating json for {}", type.key);
        return nullptr;
    }

    engine::LogInfo("Loaded json for {}: {}", type.key, text);
    const std::shared_ptr<ISavable> record = type.create();
    const auto read = [&](const engine::JsonReader& reader) { type.read(reader, *record); };
    // A failed read may leave the record half filled, so it is dropped and null returned.
    return ReadStoredText(std::string(type.key), read) ? record : nullptr;
}

void KeyValueDataStorage::Save(const RecordType& type, const ISavable& data, bool isPrintLog) {
    const std::string text = type.write(data).Pretty();
    PerRun<Preferences>().SetString(type.key, text);
    PerRun<Preferences>().Flush();

    if (isPrintLog) {
        engine::LogInfo("Saved data for {}: {}", type.key, text);
    }
}

void KeyValueDataStorage::Delete(const RecordType& type) {
    PerRun<Preferences>().DeleteKey(type.key);
    PerRun<Preferences>().Flush();
    engine::LogInfo("Delete data for {}", type.key);
}

} // namespace core
