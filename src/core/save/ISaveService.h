#pragma once

#include "core/save/ISavable.h"
#include "engine/scene/Owner.h"

namespace core {

/// Holds the run's one instance of each save record. Every reader edits that instance in place.
class ISaveService : public virtual engine::Owner {
public:
    /// Loaded, or made afresh, on first use. The reference is good for the whole run.
    template <class T>
    [[nodiscard]] T& GetData() {
        return static_cast<T&>(GetRecord(RECORD_TYPE<T>));
    }

    /// Writes the record to disk at once. The run's instance takes the values of any other.
    template <class T>
    void SaveData(const T& value) {
        SaveRecord(RECORD_TYPE<T>, value);
    }

    /// The next GetData starts afresh. Says whether the record was in use.
    template <class T>
    bool DeleteData() {
        return DeleteRecord(RECORD_TYPE<T>);
    }

private:
    virtual ISavable& GetRecord(const RecordType& type) = 0;
    virtual void SaveRecord(const RecordType& type, const ISavable& value) = 0;
    virtual bool DeleteRecord(const RecordType& type) = 0;
};

} // namespace core
