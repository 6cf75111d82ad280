/*
 * Keeps the chosen index within the options and builds the open list anew at each click. The list
 * lives on an overlay canvas below the dropdown, and `_overlay` being set is what counts as open.
 */
#include "engine/ui/Dropdown.h"

#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/Layouts.h"

namespace engine {

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);

    if (_value != before) {
        onValueChanged.Invoke(_value);
    }
}

void Dropdown::SetValueWithoutNotify(int value) {
    // Without options there is no valid index, so the value and caption stay as they are.
    if (options.empty()) {
        return;
    }

    _value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (caption) {
        caption->text = options[_value];
    }
}

void Dropdown::Close() {
    // The handle is emptied before the object goes, so a second call does nothing.
    if (const Handle<SceneObject> overlay = std::exchange(_overlay, {})) {
        overlay->Destroy();
    }
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnClicked() {
    auto& canvas = AddUi<Canvas>(Object(), "overlay");
    canvas.sortOrder = std::numeric_limits<int>::max();
    _overlay = canvas.Object();

    // Added before the list, so the list lies on top and gets touches first.
    auto& dismissButton = AddUi<Button>(*_overlay, "dismissButton");
    dismissButton.Rect().CoverWindow();
    dismissButton.onClick.Subscribe(this, &Dropdown::Close);

    AddList(*_overlay);
}

void Dropdown::AddList(SceneObject& overlay) {
    const Vec2 itemSize = Rect().Size();
    const float height = itemSize.y * static_cast<float>(options.size());
    const float roomBelow = Rect().WorldRect().min.y - CanvasFrame::Current().canvas.min.y;
    // Five items of 100 with 300 below need a lift of 200, so the list's bottom goes to 200 - 500
    // = -300.
    const float lift = std::max(height - roomBelow, 0.0F);

    auto& list = AddUi<ColumnLayout>(overlay, "list");
    list.Rect().Place(anchor::BOTTOM, {0.0F, lift - height}, {itemSize.x, height});

    for (int index = 0; index < std::ssize(options); ++index) {
        Button& item = addItem(list.Object(), options[index], index == _value);
        item.Rect().SetSize(itemSize);
        item.onClick.Subscribe(this, [this, index] {
            // Closes first, so listeners to the new value find the list shut.
            Close();
            SetValue(index);
        });
    }
}

} // namespace engine
