/*
 * Fills the consent window with texts and logos and connects its three buttons; the accept
 * callback comes from the caller, and both link buttons go through OpenLink.
 */
#include "core/consent/GDPRWindowController.h"

#include "engine/app/Application.h"
#include "engine/assets/AssetFiles.h"
#include "engine/device/Browser.h"
#include "engine/scene/Runtime.h"

namespace core {

namespace {

void OpenLink(const std::string& link) {
    const bool isAddress = link.find("://") != std::string::npos;
    engine::PerRun<engine::Browser>().open(isAddress ? link : "file://" + engine::AssetPath(link));
}

} // namespace

void GDPRWindowController::Init(std::function<void()> accept, const UserConsentLanguage& texts,
                                const UserConsentSettings& settings) {
    companyLogo->sprite = settings.companyLogo;
    secondLogo->sprite = settings.secondLogo;
    secondLogo->Object().SetActive(static_cast<bool>(settings.secondLogo));

    headerText->text = texts.GDPRHeader;
    bodyText->text = texts.GDPRDescription;
    termsText->text = texts.GDPRTermsButton;
    privacyText->text = texts.GDPRPrivacyButton;
    acceptText->text = texts.GDPRAcceptButton;

    languageCodeText->text = texts.languageIso;
    languageCodeText->Object().SetActive(!engine::PerRun<engine::LaunchOptions>().developer);

    acceptButton->onClick.Subscribe(this, std::move(accept));
    // The handler keeps its own copy of the link, so a later click does not depend on `settings`
    // still being there.
    termsButton->onClick.Subscribe(this, [link = settings.termsLink] { OpenLink(link); });
    privacyButton->onClick.Subscribe(this, [link = settings.privacyLink] { OpenLink(link); });
}

} // namespace core
