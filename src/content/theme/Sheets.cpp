#include "content/theme/Sheets.h"

namespace content {

namespace {

/// Enough to hide the panel's lower corners behind any home bar.
constexpr float OVERHANG = 240.0F;

} // namespace

SceneObject& AddBottomSheet(SceneObject& parent, std::string name, float height) {
    SceneObject& sheet = AddGroup(parent, std::move(name), Along(Side::Bottom, height));
    AddPanel(sheet, "ground", Fill({0, 0, 0, -OVERHANG}));
    return sheet;
}

ButtonView AddBackButton(SceneObject& parent, std::string name) {
    return AddIconButton(parent, std::move(name), "icons/arrow_left_white", Tone::Navy,
                         At(anchor::TOP_LEFT, {MARGIN, -MARGIN}, ICON_BUTTON_SIZE));
}

} // namespace content
