#pragma once
// Money amounts: the amount echoed in the country's format, then its words with the unit and the
// subunit, in the country's language.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/session.h"

namespace vq {

inline constexpr std::u16string_view kNotValidInLanguageNote = u"(is not a valid number in this language)";
inline constexpr std::u16string_view kAmountFormatNote =
    u" *** Note the differences between your input and the output format.";

// The two lines for an amount typed with the user's separators, or the amount and a note. Reads
// the session's currentCountry and currentLanguage (the country's language); sets the status
// line. The unit and subunit are spelled in their genders; currentGender is left at the subunit
// gender, whatever the amount (the one choice of the session it changes).
std::u16string spellAmount(Session& s, std::u16string_view amount);

// Chinese jiao and fen for a count of hundredths: 整, 伍分, 貳角整, 貳角伍分 (the words of the
// session's country: China).
std::u16string spellChineseFraction(const Session& s, std::u16string_view countText);

// The country's unit and subunit word after a count (its magnitude counts): the counted forms
// where the country has them ("рубль", "рубля́", "рубле́й"), else singular or plural by the
// country's language.
std::u16string_view unitWord(const Country& country, std::int64_t count);
std::u16string_view subunitWord(const Country& country, std::int64_t count);

}  // namespace vq
