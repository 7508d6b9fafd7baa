#pragma once
// The record type of the country table: which currency and language each entry of the country
// list brings; the table itself is data/countries.h. currency/countries.h builds the Country record of a row.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/codes.h"
#include "engine/types.h"

namespace vq::data {

struct CountryRow {
    std::u16string_view name;
    LanguageId language;
    char16_t thousandSeparator;
    char16_t decimalSeparator;
    std::u16string_view symbol;
    std::u16string_view unitSingular;
    std::u16string_view unitPlural;
    Gender unitGender;
    std::u16string_view subunitSingular;
    std::u16string_view subunitPlural;
    Gender subunitGender;
    std::int32_t subunitsPerUnit;
    CountryCodes codes;  // ISO 3166 and ISO 4217
    // Where the words change with the count (Russia, Serbia): the unit and subunit words after a
    // count of form 0, 1 and 2 of countedForm, in place of the singular and plural above.
    std::array<std::u16string_view, 3> unitCounted{};
    std::array<std::u16string_view, 3> subunitCounted{};
    // Where the subunits are said as tenths and hundredths (China: 角 and 分, the subunit word):
    // the tenths word, and the word for an amount without subunits (整).
    std::u16string_view tenthSubunit{};
    std::u16string_view noSubunits{};
};

}  // namespace vq::data
