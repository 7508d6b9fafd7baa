#pragma once
// The country record: the currency of one country and the language its amounts are spelled in.
// The table of the 99 countries lives in data/countries.h; the record builder and the amount
// speller live in currency/.

#include <array>
#include <cstdint>

#include "engine/types.h"

namespace vq {

struct Country {
    std::int32_t countryIndex = 0;
    LanguageId languageId = LanguageId::Catalan;
    char16_t thousandSeparator = u'.';
    char16_t decimalSeparator = u',';
    FixedText<6> symbol;
    WordCell unitSingular;  // integer amounts up to 1
    WordCell unitPlural;    // integer amounts above 1
    Gender unitGender = Gender::Masculine;
    FixedText<20> subunitSingular;
    FixedText<20> subunitPlural;
    std::int32_t subunitsPerUnit = 100;  // 100, or 1000 where three decimals are read
    Gender subunitGender = Gender::Masculine;
    std::array<WordCell, 3> unitCounted{};     // by countedForm, where the words change with the count
    std::array<WordCell, 3> subunitCounted{};  // (Russia, Serbia); empty elsewhere
    FixedText<4> tenthSubunit;                 // China: 角, the subunits said as tenths and hundredths
    FixedText<4> noSubunits;                   // China: 整

    friend bool operator==(const Country&, const Country&) = default;

    // The digits of the subunits after the decimal separator: three where a unit has 1000.
    int subunitDigits() const { return subunitsPerUnit == 1000 ? 3 : 2; }
};

}  // namespace vq
