#pragma once

#include <string>
#include <string_view>

#include "core/consent/UserConsentLocalization.h"
#include "core/consent/UserConsentSettings.h"
#include "engine/async/Task.h"

namespace core {

/// Asks for the player's consent, in the device's language.
class UserConsentManager final : public engine::Owner {
public:
    /// Throws when its configs are missing or malformed.
    UserConsentManager();

    [[nodiscard]] static UserConsentManager& Instance();

    /// Completes once the player has accepted. With `fromSettings` the answer is not stored here.
    /// A language code takes the place of the device's.
    engine::Task<> ShowGdprUI(bool fromSettings, std::string languageCode = std::string());

    /// The stored answer.
    [[nodiscard]] bool GdprConsent() const;

    static void Log(std::string_view message);
    static void LogError(std::string_view message);

private:
    void SetLanguage(const std::string& locale);
    void Accept(bool fromSettings);

    const UserConsentSettings& _userConsentSettings;
    const UserConsentLocalization& _userConsentLocalization;
    const UserConsentLanguage* _currentLanguage = nullptr;
    bool _isConfirmed = false;
};

} // namespace core
