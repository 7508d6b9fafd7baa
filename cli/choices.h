#pragma once
// What the user typed for --language, --gender and --country, matched against the names the lists
// show, their numbers and the standard codes. A miss comes back with the nearest matches, for the
// usage message.

#include <optional>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace vq::cli {

template <typename T>
struct Choice {
    std::optional<T> value;
    std::string problem;  // with no value: why, and the nearest matches
};

// A name in any letter case ("english (us)"), a number 0-21 or a BCP 47 tag ("pt-BR", "de-AT").
Choice<LanguageId> chooseLanguage(std::string_view typed);

// feminine, masculine, neuter, f, m, n or 0-2.
Choice<Gender> chooseGender(std::string_view typed);
// "feminine", "masculine" or "neuter": the name chooseGender reads.
std::string_view genderName(Gender gender);

// A name in any letter case, a number 0-98, an ISO 3166 alpha-2 or alpha-3 code or an ISO 4217
// code. Where a code matches several rows, the language (when given) picks among them; where
// none is given, the problem says how to give one ("add --language", "give a language").
Choice<int> chooseCountry(std::string_view typed, std::optional<LanguageId> language,
                          std::string_view howToGiveALanguage = "add --language");

// "Spain (ES, ESP, EUR)", as the lists and the messages show a row.
std::string describeCountry(int countryIndex);
// "German (de)".
std::string describeLanguage(LanguageId id);

}  // namespace vq::cli
