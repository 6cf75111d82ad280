#pragma once

#include "core/save/ISavable.h"
#include "engine/scene/Owner.h"

namespace core {

/// Where save records are kept between runs.
class IDataStorage : public virtual engine::Owner {
public:
    /// Null when nothing readable is stored.
    [[nodiscard]] virtual std::shared_ptr<ISavable> Load(const RecordType& type) = 0;
    virtual void Save(const RecordType& type, const ISavable& data, bool isPrintLog) = 0;
    virtual void Delete(const RecordType& type) = 0;
};

} // namespace core
