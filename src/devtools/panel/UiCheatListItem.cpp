/*
 * Passes the button's click on to OnClicked, so a row's callback can be replaced without touching
 * the button's subscription.
 */
#include "devtools/panel/UiCheatListItem.h"

namespace devtools {
namespace {

constexpr float HEADER_SCALE = 1.4F;

} // namespace

void UiCheatListItem::SetCallback(std::function<void()> callback) {
    OnClicked.UnsubscribeAll();
    OnClicked.Subscribe(this, std::move(callback));
}

void UiCheatListItem::ToHeader() {
    button->Object().SetActive(false);
    // Scales the current size, so a second call would enlarge it again, to 1.96 times.
    title->style.size *= HEADER_SCALE;
}

void UiCheatListItem::OnFirstFrame() {
    button->onClick.Subscribe(this, [this] { OnClicked.Invoke(); });
}

} // namespace devtools
