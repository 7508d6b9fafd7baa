// The standard codes of the languages and of the rows of the country table.
//
// ISO 4217: each row gets the code of the currency whose words it spells. Where a row spells a
// currency that has since been replaced, the replaced currency's code is kept (the sucre, the
// colon of El Salvador, the new zaire, the Malagasy and French francs, the lira, the kwanza divided
// into lwei, the bolivar before 2008, the Zimbabwe dollar of 1980); where today's currency still
// bears the stored name, today's code (MZN, STN, PEN). The CFA franc rows take the code of their
// currency union whatever symbol they show. ISO 3166: the country that uses the row's currency
// ("Congo" spells zaires, so it is the Democratic Republic of the Congo).
// clang-format off
#include "data/codes.h"

#include <array>
#include <iterator>

namespace vq::data {

namespace {

using namespace std::string_view_literals;

constexpr std::array kChineseTags = {"zh-Hant"sv, "zh-TW"sv, "zh-HK"sv, "zh-MO"sv, "zh-Hant-TW"sv, "zh-Hant-HK"sv,
                                     "zh-Hant-MO"sv};
constexpr std::array kEnglishUsTags = {"en-Latn-US"sv};
constexpr std::array kEnglishGbTags = {"en-Latn-GB"sv};
constexpr std::array kRomajiTags = {"ja-Latn-JP"sv};
constexpr std::array kKanjiTags = {"ja-JP"sv, "ja-Jpan"sv, "ja-Jpan-JP"sv};
constexpr std::array kBrazilTags = {"pt-Latn-BR"sv};
constexpr std::array kPortugalTags = {"pt-Latn-PT"sv};
constexpr std::array kNorwegianTags = {"no"sv};
constexpr std::array kSerbianTags = {"sr-Cyrl"sv, "sr-RS"sv, "sr-Cyrl-RS"sv, "sr-ME"sv, "sr-Cyrl-ME"sv, "sr-BA"sv,
                                     "sr-Cyrl-BA"sv};

// In the order of LanguageId. Serbian is written in Cyrillic here, so "sr-Latn" names none of them;
// the Chinese words are the traditional financial numerals, so the simplified tags name none either.
constexpr LanguageTags kLanguageTags[] = {
    {"ca", {}, "ca", "Latn"},
    {"zh", kChineseTags, "", ""},
    {"da", {}, "da", "Latn"},
    {"nl", {}, "nl", "Latn"},
    {"en-GB", kEnglishGbTags, "", ""},
    {"en-US", kEnglishUsTags, "", ""},
    {"eo", {}, "eo", "Latn"},
    {"fi", {}, "fi", "Latn"},
    {"fr", {}, "fr", "Latn"},
    {"de", {}, "de", "Latn"},
    {"hi", {}, "hi", "Deva"},
    {"hu", {}, "hu", "Latn"},
    {"it", {}, "it", "Latn"},
    {"ja-Latn", kRomajiTags, "", ""},
    {"ja", kKanjiTags, "", ""},
    {"nb", kNorwegianTags, "nb", "Latn"},
    {"pt-BR", kBrazilTags, "", ""},
    {"pt-PT", kPortugalTags, "", ""},
    {"ru", {}, "ru", "Cyrl"},
    {"sr", kSerbianTags, "", ""},
    {"es", {}, "es", "Latn"},
    {"sv", {}, "sv", "Latn"},
};

constexpr CountryCodes kCountryCodes[] = {
    {"AD", "AND", "EUR", false},  // 0 Andorra
    {"AO", "AGO", "AOK", false},  // 1 Angola: the kwanza divided into lwei (1977-1990)
    {"AG", "ATG", "XCD", false},  // 2 Antigua and Barbuda
    {"AR", "ARG", "ARS", false},  // 3 Argentina
    {"AU", "AUS", "AUD", false},  // 4 Australia
    {"AT", "AUT", "EUR", false},  // 5 Austria
    {"BS", "BHS", "BSD", false},  // 6 Bahamas
    {"BB", "BRB", "BBD", false},  // 7 Barbados
    {"BE", "BEL", "EUR", false},  // 8 Belgium
    {"BZ", "BLZ", "BZD", false},  // 9 Belize
    {"BJ", "BEN", "XOF", false},  // 10 Benin
    {"BO", "BOL", "BOB", false},  // 11 Bolivia: the boliviano
    {"BR", "BRA", "BRL", false},  // 12 Brazil
    {"BF", "BFA", "XOF", false},  // 13 Burkina Faso
    {"BI", "BDI", "BIF", false},  // 14 Burundi
    {"CA", "CAN", "CAD", false},  // 15 Canada (En)
    {"CA", "CAN", "CAD", false},  // 16 Canada (Fr)
    {"CV", "CPV", "CVE", false},  // 17 Cape Verde
    {"CF", "CAF", "XAF", false},  // 18 Central African Republic
    {"CL", "CHL", "CLP", false},  // 19 Chile
    {"CN", "CHN", "CNY", false},  // 20 China
    {"CO", "COL", "COP", false},  // 21 Colombia
    {"KM", "COM", "KMF", false},  // 22 Comoros
    {"CD", "COD", "ZRN", false},  // 23 Congo: the new zaire (1993-1997); today's code of the country
    {"CR", "CRI", "CRC", false},  // 24 Costa Rica
    {"CU", "CUB", "CUP", false},  // 25 Cuba
    {"DK", "DNK", "DKK", false},  // 26 Denmark
    {"DJ", "DJI", "DJF", false},  // 27 Djibouti
    {"DM", "DMA", "XCD", false},  // 28 Dominica
    {"DO", "DOM", "DOP", false},  // 29 Dominican Republic
    {"EC", "ECU", "ECS", false},  // 30 Ecuador: the sucre (until 2000)
    {"SV", "SLV", "SVC", false},  // 31 El Salvador: the colón (until 2001)
    {"GQ", "GNQ", "XAF", false},  // 32 Equatorial Guinea
    {"FJ", "FJI", "FJD", false},  // 33 Fiji
    {"FI", "FIN", "EUR", false},  // 34 Finland
    {"FR", "FRA", "EUR", false},  // 35 France
    {"GA", "GAB", "XAF", false},  // 36 Gabon
    {"DE", "DEU", "EUR", false},  // 37 Germany
    {"GD", "GRD", "XCD", false},  // 38 Grenada
    {"GT", "GTM", "GTQ", false},  // 39 Guatemala
    {"GN", "GIN", "GNF", false},  // 40 Guinea
    {"GW", "GNB", "XOF", false},  // 41 Guinea Bissau
    {"GY", "GUY", "GYD", false},  // 42 Guyana
    {"HT", "HTI", "HTG", false},  // 43 Haiti
    {"HN", "HND", "HNL", false},  // 44 Honduras
    {"HU", "HUN", "HUF", false},  // 45 Hungary
    {"IN", "IND", "INR", false},  // 46 India
    {"IE", "IRL", "EUR", false},  // 47 Ireland
    {"IT", "ITA", "EUR", false},  // 48 Italy
    {"CI", "CIV", "XOF", false},  // 49 Ivory Coast
    {"JM", "JAM", "JMD", false},  // 50 Jamaica
    {"JP", "JPN", "JPY", false},  // 51 Japan (romaji)
    {"JP", "JPN", "JPY", true},  // 52 Japan (kanji): kanji: what a bare JP or JPY means
    {"KE", "KEN", "KES", false},  // 53 Kenya
    {"LR", "LBR", "LRD", false},  // 54 Liberia
    {"LI", "LIE", "CHF", false},  // 55 Liechtenstein
    {"LU", "LUX", "EUR", false},  // 56 Luxembourg: the row spells euros
    {"MG", "MDG", "MGF", false},  // 57 Madagascar: the Malagasy franc (until 2005)
    {"ML", "MLI", "XOF", false},  // 58 Mali
    {"MX", "MEX", "MXN", false},  // 59 Mexico
    {"MC", "MCO", "FRF", false},  // 60 Monaco: the French franc (until 2002)
    {"MZ", "MOZ", "MZN", false},  // 61 Mozambique
    {"NA", "NAM", "NAD", false},  // 62 Namibia
    {"NL", "NLD", "EUR", false},  // 63 Netherlands
    {"NZ", "NZL", "NZD", false},  // 64 New Zealand
    {"NI", "NIC", "NIO", false},  // 65 Nicaragua
    {"NE", "NER", "XOF", false},  // 66 Niger
    {"NO", "NOR", "NOK", false},  // 67 Norway
    {"PA", "PAN", "PAB", false},  // 68 Panama
    {"PY", "PRY", "PYG", false},  // 69 Paraguay
    {"PE", "PER", "PEN", false},  // 70 Peru
    {"PH", "PHL", "PHP", false},  // 71 Philippines
    {"PT", "PRT", "EUR", false},  // 72 Portugal
    {"PR", "PRI", "USD", false},  // 73 Puerto Rico
    {"RU", "RUS", "RUB", false},  // 74 Russia
    {"RW", "RWA", "RWF", false},  // 75 Rwanda
    {"SM", "SMR", "ITL", false},  // 76 San Marino: the Italian lira (until 2002)
    {"ST", "STP", "STN", false},  // 77 Sao Tome and Principe
    {"SN", "SEN", "XOF", false},  // 78 Senegal
    {"RS", "SRB", "RSD", false},  // 79 Serbia
    {"SG", "SGP", "SGD", false},  // 80 Singapore
    {"SB", "SLB", "SBD", false},  // 81 Solomon Islands
    {"ZA", "ZAF", "ZAR", false},  // 82 South Africa
    {"ES", "ESP", "EUR", false},  // 83 Spain
    {"KN", "KNA", "XCD", false},  // 84 St. Kitts and Nevis
    {"LC", "LCA", "XCD", false},  // 85 St. Lucia
    {"VC", "VCT", "XCD", false},  // 86 St. Vincent and Grenadines
    {"SE", "SWE", "SEK", false},  // 87 Sweden
    {"CH", "CHE", "CHF", false},  // 88 Switzerland
    {"TZ", "TZA", "TZS", false},  // 89 Tanzania
    {"TG", "TGO", "XOF", false},  // 90 Togo
    {"TT", "TTO", "TTD", false},  // 91 Trinidad and Tobago
    {"TV", "TUV", "", false},  // 92 Tuvalu: the Tuvalu dollar has no code of its own
    {"UG", "UGA", "UGX", false},  // 93 Uganda
    {"GB", "GBR", "GBP", false},  // 94 United Kingdom
    {"US", "USA", "USD", false},  // 95 United States
    {"UY", "URY", "UYU", false},  // 96 Uruguay
    {"VE", "VEN", "VEB", false},  // 97 Venezuela: the bolívar (until 2008)
    {"ZW", "ZWE", "ZWD", false},  // 98 Zimbabwe: the Zimbabwe dollar (1980-2006)
};

static_assert(std::size(kLanguageTags) == kLanguageCount, "tags for every language");
static_assert(std::size(kCountryCodes) == kCountryCount, "codes for every row of the country table");

}  // namespace

const LanguageTags& languageTags(LanguageId id) { return kLanguageTags[static_cast<int>(id)]; }

const CountryCodes& countryCodes(int countryIndex) { return kCountryCodes[countryIndex]; }

}  // namespace vq::data
