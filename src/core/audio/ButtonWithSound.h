#pragma once

#include <string>

#include "core/audio/IAudioService.h"
#include "engine/ui/Button.h"

namespace core {

/// Plays a sound when a button is pressed.
class ButtonWithSound final : public engine::Component {
public:
    void Construct(IAudioService& audioService) { _audioService = audioService; }

    /// The one on the same object, unless set.
    engine::Handle<engine::Button> button;
    std::string clickSoundId = SoundKeys::BUTTON_PRESS;

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Handle<IAudioService> _audioService;
};

} // namespace core
