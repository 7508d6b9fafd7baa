#pragma once
// The main window's state, as the translation operations see it. The window (or the command-line
// companion) owns one, copies its input texts in, calls the operations and shows outputText and
// statusText afterwards. The operations never show anything themselves.

#include <cstdint>
#include <string>

#include "engine/idioma.h"
#include "engine/pais.h"

namespace vq {

enum class Tab { Integers, Currency };

struct Session {
    Idioma currentLanguage = buildIdioma(LanguageId::EnglishUS);
    Pais currentCurrency;
    Gender currentGender = Gender::Neuter;
    char16_t userThousandSeparator = u',';
    char16_t userDecimalSeparator = u'.';

    std::u16string inputText;   // the input field (Edit1)
    std::u16string outputText;  // built for the output area
    std::u16string statusText;  // the status line

    Tab activeTab = Tab::Integers;
    int languageIndex = static_cast<int>(LanguageId::EnglishUS);  // the language list's selection
    int countryIndex = 0;                                         // the country list's selection

    // The Generate command's parameters: list (first, last, increment) or random (limits, count).
    std::int64_t generateFrom = 0;
    std::int64_t generateTo = 10;
    std::int32_t generateStepOrCount = 1;
};

}  // namespace vq
