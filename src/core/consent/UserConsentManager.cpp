/*
 * Shows the consent window, waits for the player's answer and stores it. The constructor loads
 * both configs and picks the device's language, so there are texts before the first window.
 * ShowGdprUI then opens a window and suspends until `_isConfirmed` is set, which the accept button
 * does through Accept. That flag only ends the wait; GdprConsent reads the stored preference
 * instead.
 */
#include "core/consent/UserConsentManager.h"

#include "core/consent/GDPRWindowController.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/async/Wait.h"
#include "engine/device/Locale.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"

namespace core {

namespace {

constexpr const char* LOG_PREFIX = "[Zelvic User Consent Manager] ";
constexpr const char* MANAGER_VERSION = "5.2.2";
constexpr const char* CONSENT_KEY = "cons";
constexpr const char* FALLBACK_LANGUAGE = "en-US";

} // namespace

UserConsentManager::UserConsentManager()
    : _userConsentSettings(engine::LoadConfig<UserConsentSettings>(UserConsentSettings::FILE)),
      _userConsentLocalization(
          engine::LoadConfig<UserConsentLocalization>(UserConsentLocalization::FILE)) {
    SetLanguage(engine::DeviceLanguage());
    Log(fmt::format("{} version initialized!", MANAGER_VERSION));
}

UserConsentManager& UserConsentManager::Instance() {
    return engine::PerRun<UserConsentManager>();
}

engine::Task<> UserConsentManager::ShowGdprUI(bool fromSettings, std::string languageCode) {
    // The choice outlasts this call: a later window without a code uses this language again, not
    // the device's.
    if (!languageCode.empty()) {
        SetLanguage(languageCode);
    }

    engine::SceneObject& window =
        engine::Instantiate(engine::LoadTemplate(_userConsentSettings.windowTemplate));
    // Runs on the button's click. The flag it sets lives in the manager, so the waiting task needs
    // nothing from the destroyed window.
    const auto accept = [this, fromSettings, &window] {
        Accept(fromSettings);
        window.Destroy();
    };

    // An earlier acceptance leaves the flag true, and without this reset the wait would end at
    // once.
    _isConfirmed = false;
    window.Require<GDPRWindowController>().Init(
        accept, _currentLanguage->Prepared(_userConsentSettings.companyName), _userConsentSettings);
    Log("GDPR window is shown! Wait for confirmation");

    auto confirmed = engine::WaitUntil([this] { return _isConfirmed; });
    co_await confirmed;
}

bool UserConsentManager::GdprConsent() const {
    return engine::PerRun<engine::Preferences>().GetInt(CONSENT_KEY) > 0;
}

void UserConsentManager::Log(std::string_view message) {
    engine::LogInfo("{}{}", LOG_PREFIX, message);
}

void UserConsentManager::LogError(std::string_view message) {
    engine::LogError("{}{}", LOG_PREFIX, message);
}

// After a normal return `_currentLanguage` is not null. For "fr-FR" with only English entries, the
// miss is logged and the fallback is looked up, which also accepts another English entry such as
// "en-GB" when "en-US" is absent.
void UserConsentManager::SetLanguage(const std::string& locale) {
    Log("Language: " + locale);

    // Points into the loaded config, so those entries must stay in place while the manager uses
    // them.
    _currentLanguage = _userConsentLocalization.Find(locale);
    if (_currentLanguage == nullptr) {
        LogError(fmt::format("Can't find language with iso {}!", locale));
        _currentLanguage = _userConsentLocalization.Find(FALLBACK_LANGUAGE);
    }

    if (_currentLanguage == nullptr) {
        throw engine::AssetError(
            fmt::format("{} has no English texts", UserConsentLocalization::FILE));
    }
}

void UserConsentManager::Accept(bool fromSettings) {
    _isConfirmed = true;
    // From the settings only the wait ends; the stored preference keeps its earlier value.
    if (fromSettings) {
        return;
    }

    auto& preferences = engine::PerRun<engine::Preferences>();
    preferences.SetInt(CONSENT_KEY, 1);
    preferences.Flush();
    Log("GDPR consent received!");
}

} // namespace core
