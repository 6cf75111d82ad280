#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Serialization.h"

namespace core {

/// Marks a record that ISaveService stores. It describes its fields (or is a SavableData), gets its
/// defaults from its default constructor and names its key in the store:
///
///     static constexpr std::string_view STORE_KEY = "_Project.IdleFeatures.Data.CarSavable";
struct ISavable {};

/// What the save system needs to know about one type of record.
struct RecordType {
    std::string_view key;
    std::shared_ptr<ISavable> (*create)();
    void (*read)(const engine::JsonReader& reader, ISavable& record);
    engine::Json (*write)(const ISavable& record);
};

template <std::derived_from<ISavable> T>
inline constexpr RecordType RECORD_TYPE{
    T::STORE_KEY,
    []() -> std::shared_ptr<ISavable> { return std::make_shared<T>(); },
    [](const engine::JsonReader& reader, ISavable& record) {
        engine::Deserialize(reader, static_cast<T&>(record));
    },
    [](const ISavable& record) {
        return engine::Serialize(static_cast<const T&>(record), engine::JsonDialect::Save);
    },
};

} // namespace core
