/*
 * Builds the shop's buttons on the first frame and, each time the list is enabled, waits a few
 * frames before centring it on the row whose index equals the number of selected tuning slots.
 */
#include "game/tuning/shop/UiTuningScrollView.h"

#include "core/windows/ScrollRectExtension.h"
#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollView.h"

namespace game {

namespace {

// The wait leaves time for the buttons to be made; ScrollToChild does nothing while there are
// none.
constexpr int FRAMES_BEFORE_SCROLL = 3;

} // namespace

int UiTuningScrollView::FindLatestUnlockedIndex() const {
    const int index = static_cast<int>(_tuningService->CurrentCar().SelectedTuning.size());
    engine::LogInfo("FindLatestUnlockedIndex : {}", index);
    return index;
}

void UiTuningScrollView::ScrollToChild(int index) const {
    // With no children the clamp below would have an upper bound of -1, under its lower one, which
    // std::clamp does not allow.
    if (content->ChildCount() == 0) {
        return;
    }

    // With five rows, an index of 5 becomes 4, the last row.
    const auto& child = content->Child(std::clamp(index, 0, content->ChildCount() - 1));
    core::EnsureCentered(*scrollRect, child.Require<engine::RectTransform>());
}

void UiTuningScrollView::OnFirstFrame() {
    buttonsGroup->CreateRuntime();
    buttonsGroup->NotifyChanges();
}

engine::Task<> UiTuningScrollView::ScrollOnceBuilt() {
    for (int frame = 0; frame < FRAMES_BEFORE_SCROLL; ++frame) {
        co_await engine::NextFrame();
    }
    ScrollToChild(FindLatestUnlockedIndex());
}

} // namespace game
