#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "engine/ui/Sprite.h"

namespace core {

/// What the consent window shows besides its texts.
struct UserConsentSettings {
    static constexpr const char* FILE = "consent/settings";

    /// Each a web address, or the name of a page among the assets.
    std::string termsLink;
    std::string privacyLink;

    std::string companyName;
    engine::Sprite companyLogo;

    /// Optional.
    engine::Sprite secondLogo;

    /// The key of a template whose root carries a GDPRWindowController.
    std::string windowTemplate;
};
BOOST_DESCRIBE_STRUCT(UserConsentSettings, (),
                      (termsLink, privacyLink, companyName, companyLogo, secondLogo,
                       windowTemplate))

} // namespace core
