// The standard codes: each language's BCP 47 tags are in its record, each country's ISO codes in
// its row of the country table.
#include "data/codes.h"

#include "data/countries.h"
#include "data/language_source.h"

namespace vq::data {

const LanguageTags& languageTags(LanguageId id) { return languageSource(id).tags; }

const CountryCodes& countryCodes(int countryIndex) { return countryRows()[countryIndex].codes; }

}  // namespace vq::data
