/*
 * Connects the builders of the shell to the keys they are looked up by, and sets up the boot
 * picture and the services of a scene. The builders are passed on as functions and not called
 * here, so registering creates no window. A key has to be registered before it is asked for.
 */
#include "content/shell/Shell.h"

#include <string>

#include "content/shell/ConsentWindow.h"
#include "content/shell/Curtain.h"
#include "content/shell/Dialogs.h"
#include "content/shell/SettingsWindow.h"
#include "content/theme/Screens.h"
#include "ui/popups/PopupKeys.h"
#include "ui/signals/SignalsInstallers.h"

namespace content {

void BuildBootScreen() {
    AddLandscape(AddScreen("BootCanvas"));
}

void RegisterShellTemplates() {
    engine::RegisterTemplate(CONSENT_WINDOW_TEMPLATE, BuildConsentWindow);

    RegisterPopup(ui::PopupKeys::SETTINGS_POPUP, BuildSettingsPopup);
    RegisterPopup(ui::PopupKeys::TUTORIAL_POP_UP1, BuildLowBubble);
    RegisterPopup(ui::PopupKeys::TUTORIAL_POP_UP2, BuildHighBubble);
}

void AddSceneServices() {
    SceneObject::Create("SceneContext").Add<ui::SceneContextSignalsInstaller>();
    AddPopupBackdrop();
}

} // namespace content
