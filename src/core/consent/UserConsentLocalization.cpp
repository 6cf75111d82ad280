/*
 * Chooses the texts for a locale and makes them ready to show. Find compares whole codes first and
 * bare languages second. Prepared builds a new set of texts, so the loaded entry keeps its
 * placeholder and can be prepared again.
 */
#include "core/consent/UserConsentLocalization.h"

#include <algorithm>
#include <string_view>

#include "engine/text/LetterCase.h"

namespace core {

namespace {

constexpr std::string_view COMPANY_PLACEHOLDER = "<companyname>";
constexpr const char* BLANKS = " \t\r\n";

/// In characters.
constexpr int LONG_CAPTION = 18;

// Without a "-" the search gives npos and substr keeps the whole code: "en-US" gives "en", and
// "ar" stays "ar".
std::string LanguageOf(const std::string& locale) {
    const std::string language = engine::ToLower(locale.substr(0, locale.find('-')));

    // Hebrew goes by its old code on Android and by its new one elsewhere.
    return language == "he" ? "iw" : language;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Empty or blank text must leave here, since substr throws when it starts at npos.
    if (first == std::string::npos) {
        return "";
    }

    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Turns only the last blank into a line break: "Terms and Conditions" has 20 characters, so
// "Conditions" moves to a second line. A long caption without a blank stays whole.
std::string BrokenIfLong(std::string caption) {
    // In UTF-8 the bytes of the form 10xxxxxx continue a character, so counting the others counts
    // characters rather than bytes.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    const std::size_t blank = caption.rfind(' ');

    if (std::ranges::count_if(caption, startsCharacter) >= LONG_CAPTION &&
        blank != std::string::npos) {
        caption[blank] = '\n';
    }
    return caption;
}

std::string WithCompany(std::string text, const std::string& companyName) {
    // The search resumes behind the inserted name, so a name that itself holds the placeholder
    // cannot make the loop endless.
    for (std::size_t at = text.find(COMPANY_PLACEHOLDER); at != std::string::npos;
         at = text.find(COMPANY_PLACEHOLDER, at + companyName.size())) {
        text.replace(at, COMPANY_PLACEHOLDER.size(), companyName);
    }
    return text;
}

} // namespace

// Captions are trimmed before they are broken, or a trailing blank would be the one replaced.
UserConsentLanguage UserConsentLanguage::Prepared(const std::string& companyName) const {
    return {
        .languageIso = languageIso,
        .GDPRDescription = WithCompany(Trimmed(GDPRDescription), companyName),
        .GDPRAcceptButton = Trimmed(GDPRAcceptButton),
        .GDPRHeader = Trimmed(GDPRHeader),
        .GDPRTermsButton = BrokenIfLong(Trimmed(GDPRTermsButton)),
        .GDPRPrivacyButton = BrokenIfLong(Trimmed(GDPRPrivacyButton)),
    };
}

const UserConsentLanguage* UserConsentLocalization::Find(const std::string& locale) const {
    // The whole-code pass must finish first: for "en-GB", an earlier "en-US" entry would otherwise
    // win over a later exact match.
    for (const auto keyOf :
         {+[](const std::string& iso) { return engine::ToLower(iso); }, &LanguageOf}) {
        for (const UserConsentLanguage& entry : localizations) {
            if (keyOf(entry.languageIso) == keyOf(locale)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

} // namespace core
