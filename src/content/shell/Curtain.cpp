/*
 * Builds the loading screen on one root: a canvas, the landscape, a logo and a progress bar. The
 * parts that change go to the core::CurtainService on that root, with the bar and its label both
 * starting at zero. AddLandscape is separate because the boot screen uses the same picture.
 */
#include "content/shell/Curtain.h"

#include "content/theme/Theme.h"

namespace content {

namespace {

constexpr Vec2 LOGO_SIZE{940, 526};
constexpr Vec2 PROGRESS_SIZE{760, 72};

} // namespace

void AddLandscape(SceneObject& screen) {
    engine::Image& landscape = AddImage(screen, "landscape", "brand/landscape", WholeWindow());
    landscape.crop = true;
    landscape.blocksTouches = true;
}

core::CurtainService& BuildCurtain(SceneObject& root) {
    MakeCanvas(root, order::CURTAIN);
    AddLandscape(root);
    AddIcon(root, "logo", "brand/logo", At(anchor::CENTER, {0, 460}, LOGO_SIZE));

    const BarView bar =
        AddBar(root, "progressBar", Tone::Gold, At(anchor::BOTTOM, {0, 220}, PROGRESS_SIZE));
    bar.fill.fillAmount = 0.0F;
    // With its top 90 above the bar's top and a height of 72, the caption leaves 18 between the
    // two.
    AddLabel(bar.root, "caption", "LOADING", HEADING, At(anchor::TOP, {0, 90}, PROGRESS_SIZE));

    auto& curtain = root.Add<core::CurtainService>();
    curtain.curtainCanvasGroup = root.Add<engine::CanvasGroup>();
    curtain.progressBar = bar.fill;
    curtain.progressLabel = AddLabel(bar.root, "progressLabel", "0%", LABEL);
    return curtain;
}

} // namespace content
