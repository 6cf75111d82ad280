/*
 * Caches one instance per record key in front of the storage. The first use loads the record or
 * creates a default one, and later uses get the same instance until it is deleted.
 */
#include "core/save/SaveService.h"

namespace core {

ISavable& SaveService::GetRecord(const RecordType& type) {
    if (!_saveDataMap.contains(type.key)) {
        PrepareData(type);
    }
    return *_saveDataMap.at(type.key);
}

void SaveService::PrepareData(const RecordType& type) {
    const std::shared_ptr<ISavable> loaded = _dataStorage.Load(type);
    _saveDataMap[type.key] = loaded != nullptr ? loaded : type.create();
}

void SaveService::SaveRecord(const RecordType& type, const ISavable& value) {
    ISavable& cached = GetRecord(type);
    // Another object's fields are copied in through JSON, so the cached instance keeps its address
    // and references from GetData see the new values.
    if (&cached != &value) {
        const engine::Json fields = type.write(value);
        type.read({fields, engine::JsonDialect::Save, std::string(type.key)}, cached);
    }

    _dataStorage.Save(type, value, false);
}

bool SaveService::DeleteRecord(const RecordType& type) {
    _dataStorage.Delete(type);

    auto entry = _saveDataMap.extract(type.key);
    if (!entry.empty()) {
        _deletedRecords.push_back(std::move(entry.mapped()));
    }
    // The node still counts as non-empty after its value is moved out, so this tells whether the
    // record was cached.
    return !entry.empty();
}

} // namespace core
