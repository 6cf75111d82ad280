/*
 * Puts a line of text on the scene's toast and hides it again after three seconds; Announce looks
 * the toast up itself, and drops the message in a scene that has none.
 */
#include "showroom/widgets/Vexar_UI_InfoDisplayer.h"

#include "engine/async/Wait.h"
#include "engine/scene/Find.h"

namespace showroom {
namespace {

constexpr float SECONDS_SHOWN = 3;

} // namespace

Vexar_UI_InfoDisplayer* Vexar_UI_InfoDisplayer::Instance() {
    return engine::FindInstance<Vexar_UI_InfoDisplayer>();
}

void Vexar_UI_InfoDisplayer::Announce(std::string description) {
    if (Vexar_UI_InfoDisplayer* toast = Instance()) {
        toast->ShowInfo(std::move(description));
    }
}

void Vexar_UI_InfoDisplayer::ShowInfo(std::string description) {
    descText->text = std::move(description);
    content->SetActive(true);
    engine::CallAfter(this, SECONDS_SHOWN, [this] { CloseInfo(); });
}

} // namespace showroom
