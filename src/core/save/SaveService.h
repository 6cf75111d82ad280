/*
 * Keeps the run's save records in a map and leaves persistence to an IDataStorage, which must
 * outlive it. Deleted records move to a second list instead of being freed.
 */
#pragma once

#include <map>
#include <vector>

#include "core/save/IDataStorage.h"
#include "core/save/ISaveService.h"

namespace core {

class SaveService final : public ISaveService {
public:
    explicit SaveService(IDataStorage& dataStorage) : _dataStorage(dataStorage) {}

private:
    ISavable& GetRecord(const RecordType& type) override;
    void SaveRecord(const RecordType& type, const ISavable& value) override;
    bool DeleteRecord(const RecordType& type) override;
    void PrepareData(const RecordType& type);

    IDataStorage& _dataStorage;
    // The keys are views of each type's `STORE_KEY`, whose text must outlive the map.
    std::map<std::string_view, std::shared_ptr<ISavable>> _saveDataMap;

    /// Their readers may still point to them.
    std::vector<std::shared_ptr<ISavable>> _deletedRecords;
};

} // namespace core
