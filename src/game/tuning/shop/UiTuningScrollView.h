#pragma once

#include "engine/async/Task.h"
#include "game/tuning/shop/UiTuningButtonsGroup.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace game {

/// Marks the root of the tuning screen.
class UiTuningPanel final : public engine::Component {};

/// The shop's list. It opens at the row that is likely to be bought next.
class UiTuningScrollView final : public engine::Component {
public:
    void Constructor(CarTuningService& tuningService) { _tuningService = &tuningService; }

    /// The number of slots bought.
    [[nodiscard]] int FindLatestUnlockedIndex() const;

    /// An index outside the list stands for its nearest end.
    void ScrollToChild(int index) const;

    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::SceneObject> content;
    engine::Handle<UiTuningButtonsGroup> buttonsGroup;

private:
    void OnEnable() override { ScrollOnceBuilt(); }
    void OnFirstFrame() override;

    engine::Task<> ScrollOnceBuilt();

    CarTuningService* _tuningService = nullptr;
};

} // namespace game
