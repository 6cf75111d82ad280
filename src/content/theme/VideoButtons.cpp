/*
 * Equips buttons to start videos, either as a new button with the sign in its row or as a tag on
 * an existing one. Both ways end in Listen, which adds the listener to the button's object and
 * hands it the two pictures to switch between.
 */
#include "content/theme/VideoButtons.h"

#include "content/theme/Motion.h"

namespace content {

namespace {

constexpr float TAG_SIZE = 64.0F;
constexpr float SPINNER_DEGREES_PER_SECOND = 240.0F;

core::AdsListener& Listen(engine::Button& button, SceneObject& sign,
                          core::PlacementType placement) {
    // The spinner and the video sign both fill `sign`, so only one should show at a time; the
    // spinner starts switched off.
    SceneObject& spinner = AddIcon(sign, "loadingImageObject", "icons/spinner").Object();
    spinner.Add<Spin>(SPINNER_DEGREES_PER_SECOND);
    spinner.SetActive(false);

    auto& listener = button.Object().Add<core::AdsListener>();
    listener.rvButton = button;
    listener.placementType = placement;
    listener.adIcon = AddIcon(sign, "adIcon", "icons/video").Object();
    listener.loadingImageObject = spinner;
    return listener;
}

} // namespace

VideoButtonView AddVideoButton(SceneObject& parent, std::string name, std::string text,
                               core::PlacementType placement, Tone tone, const Spot& spot,
                               const TextLook& look) {
    const ButtonView view =
        AddIconTextButton(parent, std::move(name), {}, std::move(text), tone, spot, look);

    // The icon only keeps room in the row for the sign and the spinner.
    view.icon->SetEnabled(false);
    return {view, Listen(view.button, view.icon->Object(), placement)};
}

core::AdsListener& AddVideoTag(const ButtonView& view, core::PlacementType placement) {
    // A third of the tag's size, about 21 units, hangs out beyond the corner to the left and
    // above.
    const Spot corner = At(anchor::TOP_LEFT, Vec2(-TAG_SIZE, TAG_SIZE) / 3.0F, Vec2(TAG_SIZE));
    return Listen(view.button, AddGroup(view.body, "tag", corner), placement);
}

} // namespace content
