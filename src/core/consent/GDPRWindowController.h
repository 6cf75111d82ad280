#pragma once

#include "core/consent/UserConsentLocalization.h"
#include "core/consent/UserConsentSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {

/// The window in which the player accepts the terms and the privacy policy. It has no other way
/// out.
class GDPRWindowController final : public engine::Component {
public:
    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> bodyText;
    engine::Handle<engine::Text> termsText;
    engine::Handle<engine::Text> privacyText;
    engine::Handle<engine::Text> acceptText;
    engine::Handle<engine::Text> languageCodeText;
    engine::Handle<engine::Button> acceptButton;
    engine::Handle<engine::Button> termsButton;
    engine::Handle<engine::Button> privacyButton;
    engine::Handle<engine::Image> companyLogo;
    engine::Handle<engine::Image> secondLogo;

    void Init(std::function<void()> accept, const UserConsentLanguage& texts,
              const UserConsentSettings& settings);
};

} // namespace core
