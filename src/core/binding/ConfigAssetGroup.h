#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/binding/BindableConfigAsset.h"

namespace core {

/// A table of configs, as the spreadsheet sync sees it.
class IConfigAssetGroup {
public:
    virtual ~IConfigAssetGroup() = default;

    /// The members that a row can fill, in order.
    [[nodiscard]] virtual std::vector<IDataBindable*> Bindables() = 0;
};

/// A config file that is a table: {"list": [...]}. Derive from it; there is nothing to describe.
template <class T>
class ConfigAssetGroup : public virtual IConfigAssetGroup {
public:
    [[nodiscard]] const std::vector<T>& List() const { return _list; }

    /// An index outside the list gives its nearest end. Throws when the group is empty.
    [[nodiscard]] const T& Get(int index) const {
        const int last = std::max(static_cast<int>(_list.size()) - 1, 0);
        return _list.at(static_cast<std::size_t>(std::clamp(index, 0, last)));
    }

    /// References to the members do not survive this.
    void Add(T value) { _list.push_back(std::move(value)); }

    [[nodiscard]] std::vector<IDataBindable*> Bindables() final {
        std::vector<IDataBindable*> bindables;
        if constexpr (std::derived_from<T, IDataBindable>) {
            for (T& member : _list) {
                bindables.push_back(&member);
            }
        }
        return bindables;
    }

    friend void ReadJson(const engine::JsonReader& reader, ConfigAssetGroup& group) {
        reader.RejectUnknownMembers({&LIST_MEMBER, 1});
        engine::Deserialize(reader.Member(LIST_MEMBER), group._list);
    }

    friend engine::Json WriteJson(const ConfigAssetGroup& group, engine::JsonDialect dialect) {
        return engine::Json::Object().Set(LIST_MEMBER, engine::Serialize(group._list, dialect));
    }

private:
    static constexpr std::string_view LIST_MEMBER = "list";

    std::vector<T> _list;
};

} // namespace core
