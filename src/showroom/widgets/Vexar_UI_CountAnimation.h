#pragma once

#include "engine/ui/Text.h"

namespace engine {
class AudioSource;
}

namespace showroom {

/// Counts the text on its object up from nought to the number that it held, once.
class Vexar_UI_CountAnimation final : public engine::Component {
public:
    /// Takes the text's number as the goal, and shows "0".
    void GetNumber();
    void Count();

    bool actNow = false;
    bool endedAnimation = false;

private:
    void OnCreate() override { _text = Object().Require<engine::Text>(); }
    void OnFrame() override;

    void Finish();

    engine::Handle<engine::Text> _text;
    float _originalValue = 0;
    float _targetValue = 0;
    engine::Handle<engine::AudioSource> _countingAudioSource;
};

} // namespace showroom
