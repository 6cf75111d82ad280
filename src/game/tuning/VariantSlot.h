#pragma once

#include <algorithm>

#include "game/tuning/ATuningSlot.h"

namespace game {

/// What every variant has, however it is shown. The flags are those of ATuningSlot's default ids.
struct SlotVariant {
    [[nodiscard]] bool Matches(const std::string& id) const {
        return (id.empty() && isDefaultEnable) || attachmentId == id;
    }

    std::string attachmentId;
    bool isDefaultBuy = false;
    bool isDefaultEnable = false;
    bool isDefaultException = false;
};

/// A slot whose ids come from a list of variants. `Item` derives from SlotVariant.
template <class Item>
class VariantSlot : public ATuningSlot {
public:
    [[nodiscard]] std::vector<std::string> GetIds(bool isIncludeDefault) const final {
        std::vector<std::string> ids;
        for (const Item& item : list) {
            if (isIncludeDefault || !(item.isDefaultBuy && item.isDefaultEnable)) {
                ids.push_back(item.attachmentId);
            }
        }
        return ids;
    }

    [[nodiscard]] std::string GetDefaultBuyId() const final {
        return FirstWith(&SlotVariant::isDefaultBuy);
    }

    [[nodiscard]] std::string GetDefaultEnableId() const final {
        return FirstWith(&SlotVariant::isDefaultEnable);
    }

    [[nodiscard]] std::string GetDefaultExceptionId() const final {
        return FirstWith(&SlotVariant::isDefaultException);
    }

    std::vector<Item> list;

private:
    [[nodiscard]] std::string FirstWith(bool SlotVariant::*flag) const {
        const auto item = std::ranges::find_if(list, flag);
        return item != list.end() ? item->attachmentId : NOT_FOUND;
    }
};

} // namespace game
