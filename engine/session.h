#pragma once
// The state that the translation operations read and write. The window (or the command-line
// companion) owns one, copies its input texts in, calls the operations and shows outputText and
// statusText afterwards. The operations never show anything themselves, and what only an event of
// the window needs (which tab is in front, which list entry is chosen) is passed to the flow
// functions as an argument (window_flow.h), not kept here.

#include <string>

#include "engine/country.h"
#include "engine/language.h"

namespace vq {

struct Session {
    // The chosen language, gender and country. On the Currency tab the language is the country's.
    Language currentLanguage = buildLanguage(LanguageId::EnglishUS);
    Country currentCountry;
    Gender currentGender = Gender::Neuter;

    // The number syntax the user's input is read with. Amounts hold their decimal separator inside
    // the number; integers end at it.
    char16_t userThousandSeparator = u',';
    char16_t userDecimalSeparator = u'.';
    bool decimalSeparatorInNumber = false;

    std::u16string inputText;   // the number typed
    std::u16string outputText;  // built for the output area
    std::u16string statusText;  // the status line
};

}  // namespace vq
