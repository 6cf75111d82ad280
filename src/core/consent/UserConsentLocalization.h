#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace core {

/// The consent window's texts in one language, in reading order whatever the script.
struct UserConsentLanguage {
    /// Such as "en-US" or "ar".
    std::string languageIso;

    /// May hold the placeholder "<companyname>".
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    /// The texts as the window shows them: trimmed, the company named, long captions broken.
    [[nodiscard]] UserConsentLanguage Prepared(const std::string& companyName) const;
};
BOOST_DESCRIBE_STRUCT(UserConsentLanguage, (),
                      (languageIso, GDPRDescription, GDPRAcceptButton, GDPRHeader, GDPRTermsButton,
                       GDPRPrivacyButton))

struct UserConsentLocalization {
    static constexpr const char* FILE = "consent/localization";

    std::vector<UserConsentLanguage> localizations;

    /// The entry of this locale, else the first of its language, else null. Case does not matter.
    [[nodiscard]] const UserConsentLanguage* Find(const std::string& locale) const;
};
BOOST_DESCRIBE_STRUCT(UserConsentLocalization, (), (localizations))

} // namespace core
