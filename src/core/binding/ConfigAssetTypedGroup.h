#pragma once

#include <charconv>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/binding/ConfigAssetGroup.h"

namespace core {

/// A table that can make members for rows that it lacks.
class IConfigAssetTypedGroup : public virtual IConfigAssetGroup {
public:
    /// A new member with the next free name. It is not in the list until it is passed to Store.
    [[nodiscard]] virtual std::unique_ptr<IDataBindable> CreateSubAsset() const = 0;
    virtual void Store(std::unique_ptr<IDataBindable> subAsset) = 0;
};

/// A ConfigAssetGroup whose new members are numbered Level_01, Level_02 and so on. A member's name
/// is its id.
template <class T>
class ConfigAssetTypedGroup : public ConfigAssetGroup<T>, public IConfigAssetTypedGroup {
public:
    [[nodiscard]] std::unique_ptr<IDataBindable> CreateSubAsset() const final {
        auto subAsset = std::make_unique<T>();
        subAsset->SetId(fmt::format("{}_{:02}", subAssetName, MaxIndex(subAssetName + "_") + 1));
        return subAsset;
    }

    void Store(std::unique_ptr<IDataBindable> subAsset) final {
        this->Add(std::move(dynamic_cast<T&>(*subAsset)));
    }

    /// The largest number that follows `baseName` in a member's name; 0 when there is none.
    [[nodiscard]] int MaxIndex(std::string_view baseName) const {
        int largest = 0;
        for (const T& member : this->List()) {
            const std::string& name = member.Id();
            if (!name.starts_with(baseName)) {
                continue;
            }

            int index = 0;
            const char* end = name.data() + name.size();
            if (std::from_chars(name.data() + baseName.size(), end, index).ptr == end) {
                largest = std::max(largest, index);
            }
        }
        return largest;
    }

    std::string subAssetName = "Level";
};

} // namespace core
