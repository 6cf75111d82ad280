/*
 * Builds a dropdown that looks like a blue button with an arrow and a caption. The options move
 * into the engine's Dropdown, which gets AddItem as its way to make a list entry. The chosen
 * option is gold and the others blue.
 */
#include "content/theme/Dropdowns.h"

namespace content {

namespace {

constexpr float ARROW_SIZE = 44.0F;
constexpr float LIP = 8.0F;

// GetOrAdd keeps the list to one ground image, however many items are added to it.
engine::Button& AddItem(SceneObject& list, const std::string& option, bool isChosen) {
    // A ground for the list, so that nothing shows between its buttons.
    list.GetOrAdd<engine::Image>().sprite = "skin/panel";

    return AddTextButton(list, option, option, isChosen ? Tone::Gold : Tone::Blue, Fill(), LABEL)
        .button;
}

} // namespace

engine::Dropdown& AddDropdown(SceneObject& parent, std::string name,
                              std::vector<std::string> options, const Spot& spot) {
    SceneObject& root =
        AddImage(parent, std::move(name), SkinSprite("button", Tone::Blue), spot).Object();
    // Raised by half the lip, 4 units, to sit in the middle of the flat top.
    AddIcon(root, "arrow", "icons/arrow_down_white",
            At(anchor::RIGHT, {-MARGIN, LIP / 2}, Vec2(ARROW_SIZE)));

    auto& dropdown = root.Add<engine::Dropdown>();
    dropdown.options = std::move(options);
    // The room for the arrow is kept free on both sides, so that the caption stays centred.
    dropdown.caption =
        AddLabel(root, "caption", "", LABEL, Fill(Insets::Symmetric(MARGIN + ARROW_SIZE, LIP)));
    dropdown.addItem = AddItem;
    return dropdown;
}

} // namespace content
