/*
 * Turns a row of the constant country table into the Country record a session owns. buildCountry
 * copies the row's fields into a fresh record, and applyCountry stores that record in the session
 * and then builds the language it names. The range check comes before the table is indexed, since
 * indexing the row span checks nothing itself.
 */
#include "currency/countries.h"

#include "data/countries.h"

namespace vq {

std::u16string_view countryName(int countryIndex) {
    return isValidCountry(countryIndex) ? data::countryRows()[countryIndex].name : std::u16string_view{};
}

Country buildCountry(int countryIndex) {
    // The index itself is replaced, so the record also reports the default: 99 or -1 gives a
    // Country whose countryIndex is 95, not the number asked for.
    if (!isValidCountry(countryIndex)) countryIndex = kDefaultCountry;
    const data::CountryRow& row = data::countryRows()[countryIndex];
    Country p;
    p.countryIndex = countryIndex;
    p.languageId = row.language;
    p.thousandSeparator = row.thousandSeparator;
    p.decimalSeparator = row.decimalSeparator;
    p.symbol.assign(row.symbol);
    p.unitSingular.assign(row.unitSingular);
    p.unitPlural.assign(row.unitPlural);
    p.unitGender = row.unitGender;
    p.subunitSingular.assign(row.subunitSingular);
    p.subunitPlural.assign(row.subunitPlural);
    p.subunitsPerUnit = row.subunitsPerUnit;
    p.subunitGender = row.subunitGender;
    // Only Russia (74) and Serbia (79) fill these three forms, such as копейка, копейки, копеек;
    // the slots follow the row's order, which the code choosing a form by count relies on.
    for (int form = 0; form < 3; ++form) {
        p.unitCounted[form].assign(row.unitCounted[form]);
        p.subunitCounted[form].assign(row.subunitCounted[form]);
    }
    p.tenthSubunit.assign(row.tenthSubunit);
    p.noSubunits.assign(row.noSubunits);
    return p;
}

void applyCountry(Session& s, int countryIndex) {
    s.currentCountry = buildCountry(countryIndex);
    // Must follow the assignment above: the language id is read from the new record, so in the
    // other order the session would keep the previous country's language.
    s.currentLanguage = buildLanguage(s.currentCountry.languageId);
}

}  // namespace vq
