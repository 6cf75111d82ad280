#pragma once

#include "core/save/IDataStorage.h"

namespace core {

/// Keeps each record as pretty-printed JSON in the engine's store, and flushes every change.
class KeyValueDataStorage final : public IDataStorage {
public:
    [[nodiscard]] std::shared_ptr<ISavable> Load(const RecordType& type) override;
    void Save(const RecordType& type, const ISavable& data, bool isPrintLog) override;
    void Delete(const RecordType& type) override;
};

} // namespace core
