#pragma once
// Standard codes beside the program's own names: the BCP 47 tags of a language (a field of its
// record) and the ISO 3166 and ISO 4217 codes of a row of the country table (a field of the row),
// so that scripts can say "de" or "ES" or "EUR". Plain data; matching a typed code against them is
// the caller's business.

#include <span>
#include <string_view>

#include "engine/types.h"

namespace vq::data {

struct LanguageTags {
    std::string_view preferred;              // the tag the lists show ("pt-BR")
    std::span<const std::string_view> also;  // further tags that name exactly this language
    // The language subtag and script that, with any region subtag, still name only this language
    // ("de-AT", "fr-Latn-CA"); empty where the language subtag alone names two of the languages.
    std::string_view anyRegionLanguage;
    std::string_view anyRegionScript;
};

// The tags of a language; id must be one of the 22.
const LanguageTags& languageTags(LanguageId id);

struct CountryCodes {
    std::string_view alpha2;    // ISO 3166-1
    std::string_view alpha3;    // ISO 3166-1
    std::string_view currency;  // ISO 4217 code of the currency the row spells; empty where it has none
    // Where two rows are one country in two languages: whether a bare country or currency code means
    // this row (Japan's kanji row; neither Canadian row is preferred).
    bool preferredOfCountry;
};

// The codes of a row of the country table, 0-98.
const CountryCodes& countryCodes(int countryIndex);

}  // namespace vq::data
