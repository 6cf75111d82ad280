#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/race/NitroService.h"

namespace game {

/// The nitro button, with the charges that are left and what remains of the burn.
class UINitroPanel final : public engine::Component {
public:
    void Construct(NitroService& nitroService);

    void UpdateAvailableCount();

    engine::Handle<engine::Button> activateButton;
    engine::Handle<engine::Text> ownedText;
    engine::Handle<engine::Image> progressBar;

private:
    void OnFirstFrame() override;
    void OnNitroClicked();
    void ShowProgress();
    void ShowReady();

    engine::Handle<NitroService> _nitroService;
};

} // namespace game
