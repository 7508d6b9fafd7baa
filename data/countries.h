// The 99 countries of the country list, in its order: each brings the language its amounts are
// spelled in, its separators, its currency symbol and the words of its unit and subunit. Words are
// kept exactly as written, leading spaces included. Rows are the list's positions, which the
// settings file stores: a new country is appended, never inserted.
//
// ISO 4217: each row gets the code of the currency whose words it spells. Where a row spells a
// currency that has since been replaced, the replaced currency's code is kept (the sucre, the
// colon of El Salvador, the new zaire, the Malagasy and French francs, the lira, the kwanza divided
// into lwei, the bolivar before 2008, the Zimbabwe dollar of 1980); where today's currency still
// bears the stored name, today's code (MZN, STN, PEN). The CFA franc rows take the code of their
// currency union whatever symbol they show. ISO 3166: the country that uses the row's currency
// ("Congo" spells zaires, so it is the Democratic Republic of the Congo).
//
// The table is a header so that its size is known wherever a country number is checked: a new
// row is all it takes to add a country.
#pragma once
// clang-format off
#include <iterator>
#include <span>

#include "data/country_source.h"

namespace vq::data {

namespace country_table {

using L = LanguageId;
// The gender sits right after the plural word it belongs to, once for the unit and once for the
// subunit, and the two are independent: Russia has a masculine unit and a feminine копейка, Serbia
// a masculine динар and a feminine пара. Feminine units are Haiti's gourde, San Marino's lira and
// the dobra of Sao Tome and Principe. buildCountry copies both values into the record, and the
// number before each word is spelled in that gender, so a wrong letter here changes the numeral
// and not the noun: Catalan, for one, has una beside un.
inline constexpr Gender F = Gender::Feminine;
// Masculine doubles as the plain value where the noun has no gender to agree with, as in the
// English, Finnish, Hungarian, Chinese and Japanese rows, so M on a dollar or a yen says nothing
// about grammar. The Danish, Norwegian and Swedish crowns carry it too, for their common gender.
// The one-letter names stay inside country_table because this header reaches each file that checks
// a country number, and there such short names could clash with others.
inline constexpr Gender M = Gender::Masculine;
// Neuter occurs only as a subunit gender, for the øre of Norway (67) and the öre of Sweden (87);
// Denmark's øre (26) is entered as masculine. The unit in those same rows is masculine, so one
// amount can need two genders, the first for the crowns and the second for the hundredths.
inline constexpr Gender N = Gender::Neuter;

// Fields are positional: name, language, thousand and decimal separator, symbol, unit singular,
// plural and gender, the same three for the subunit, subunits per unit, codes, then optional
// counted forms and the two Chinese words. Neighbours of one type, such as the separators, can be
// swapped without a compile error. Separators belong to the country, not the language: French
// gives 1 234,50 for France but 1'234.50 for Switzerland. China's two empty braces hold the places
// of the counted forms so that 角 and 整 land in their own fields. Inserting a row would also move
// the United States off kDefaultCountry, 95.
inline constexpr CountryRow kRows[] = {
    {u"Andorra", L::Catalan, u'.', u',', u"EUR", u" euro", u" euros", M, u" cent", u" cents", M, 100, {"AD", "AND", "EUR", false}},  // 0
    {u"Angola", L::PortuguesePt, u'.', u',', u"K$", u" kwanza", u" kwanzas", M, u" lwei", u" lwei", M, 100, {"AO", "AGO", "AOK", false}},  // 1: the kwanza divided into lwei (1977-1990)
    {u"Antigua and Barbuda", L::EnglishGB, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent", u" cents", M, 100, {"AG", "ATG", "XCD", false}},  // 2
    {u"Argentina", L::Spanish, u'.', u',', u"$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100, {"AR", "ARG", "ARS", false}},  // 3
    {u"Australia", L::EnglishGB, u',', u'.', u"$", u" dollar", u" dollars", M, u" cent", u" cents", M, 100, {"AU", "AUS", "AUD", false}},  // 4
    {u"Austria", L::German, u'.', u',', u"EUR", u" Euro", u" Euro", M, u" Cent", u" Cent", M, 100, {"AT", "AUT", "EUR", false}},  // 5
    {u"Bahamas", L::EnglishUS, u',', u'.', u"B$", u" Bahamian dollar", u" Bahamian dollars", M, u" cent", u" cents", M, 100, {"BS", "BHS", "BSD", false}},  // 6
    {u"Barbados", L::EnglishUS, u',', u'.', u"BD$", u" Barbados dollar", u" Barbados dollars", M, u" cent", u" cents", M, 100, {"BB", "BRB", "BBD", false}},  // 7
    {u"Belgium", L::Dutch, u'.', u',', u"EUR", u" euro", u" euro", M, u" cent", u" cent", M, 100, {"BE", "BEL", "EUR", false}},  // 8
    {u"Belize", L::EnglishUS, u',', u'.', u"BZ$", u" Belize dollar", u" Belize dollars", M, u" cent", u" cents", M, 100, {"BZ", "BLZ", "BZD", false}},  // 9
    {u"Benin", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"BJ", "BEN", "XOF", false}},  // 10
    {u"Bolivia", L::Spanish, u'.', u',', u"Bs", u" boliviano", u" bolivianos", M, u" centavo", u" centavos", M, 100, {"BO", "BOL", "BOB", false}},  // 11: the boliviano
    {u"Brazil", L::PortugueseBr, u'.', u',', u"R$", u" real", u" reais", M, u" centavo", u" centavos", M, 100, {"BR", "BRA", "BRL", false}},  // 12
    {u"Burkina Faso", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"BF", "BFA", "XOF", false}},  // 13
    {u"Burundi", L::French, u' ', u',', u"FBu", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"BI", "BDI", "BIF", false}},  // 14
    {u"Canada (En)", L::EnglishUS, u',', u'.', u"C$", u" dollar", u" dollars", M, u" cent", u" cents", M, 100, {"CA", "CAN", "CAD", false}},  // 15
    {u"Canada (Fr)", L::French, u' ', u',', u"C$", u" dollar", u" dollars", M, u" cent", u" cents", M, 100, {"CA", "CAN", "CAD", false}},  // 16
    {u"Cape Verde", L::PortuguesePt, u'.', u',', u"CV E", u" escudo", u" escudos", M, u" centavo", u" centavos", M, 100, {"CV", "CPV", "CVE", false}},  // 17
    {u"Central African Republic", L::French, u' ', u',', u"CFAC", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"CF", "CAF", "XAF", false}},  // 18
    {u"Chile", L::Spanish, u'.', u',', u"Ch$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100, {"CL", "CHL", "CLP", false}},  // 19
    {u"China", L::Chinese, u',', u'.', u"CN¥", u"元", u"元", M, u"分", u"分", M, 100, {"CN", "CHN", "CNY", false}, {}, {}, u"角", u"整"},  // 20
    {u"Colombia", L::Spanish, u'.', u',', u"Col$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100, {"CO", "COL", "COP", false}},  // 21
    {u"Comoros", L::French, u' ', u',', u"CF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"KM", "COM", "KMF", false}},  // 22
    {u"Congo", L::French, u' ', u',', u"NZ", u" zaïre", u" zaïres", M, u" centime", u" centimes", M, 100, {"CD", "COD", "ZRN", false}},  // 23: the new zaire (1993-1997); today's code of the country
    {u"Costa Rica", L::Spanish, u'.', u',', u"C/.", u" colón", u" colones", M, u" céntimo", u" céntimos", M, 100, {"CR", "CRI", "CRC", false}},  // 24
    {u"Cuba", L::Spanish, u'.', u',', u"CUP", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100, {"CU", "CUB", "CUP", false}},  // 25
    {u"Denmark", L::Danish, u'.', u',', u"Dkr", u" krone", u" kroner", M, u" øre", u" øre", M, 100, {"DK", "DNK", "DKK", false}},  // 26
    {u"Djibouti", L::French, u' ', u',', u"DF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"DJ", "DJI", "DJF", false}},  // 27
    {u"Dominica", L::EnglishUS, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent", u" cents", M, 100, {"DM", "DMA", "XCD", false}},  // 28
    {u"Dominican Republic", L::Spanish, u'.', u',', u"RD$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100, {"DO", "DOM", "DOP", false}},  // 29
    {u"Ecuador", L::Spanish, u'.', u',', u"S/.", u" sucre", u" sucres", M, u" centavo", u" centavos", M, 100, {"EC", "ECU", "ECS", false}},  // 30: the sucre (until 2000)
    {u"El Salvador", L::Spanish, u'.', u',', u"¢", u" colón", u" colones", M, u" centavo", u" centavos", M, 100, {"SV", "SLV", "SVC", false}},  // 31: the colón (until 2001)
    {u"Equatorial Guinea", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"GQ", "GNQ", "XAF", false}},  // 32
    {u"Fiji", L::EnglishUS, u',', u'.', u"F$", u" Fiji dollar", u" Fiji dollars", M, u" cent", u" cents", M, 100, {"FJ", "FJI", "FJD", false}},  // 33
    {u"Finland", L::Finnish, u' ', u',', u"EUR", u" euro", u" euroa", M, u" sentti", u" senttiä", M, 100, {"FI", "FIN", "EUR", false}},  // 34
    {u"France", L::French, u' ', u',', u"EUR", u" euro", u" euros", M, u" centime", u" centimes", M, 100, {"FR", "FRA", "EUR", false}},  // 35
    {u"Gabon", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"GA", "GAB", "XAF", false}},  // 36
    {u"Germany", L::German, u'.', u',', u"EUR", u" Euro", u" Euro", M, u" Cent", u" Cent", M, 100, {"DE", "DEU", "EUR", false}},  // 37
    {u"Grenada", L::EnglishUS, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent", u" cents", M, 100, {"GD", "GRD", "XCD", false}},  // 38
    {u"Guatemala", L::Spanish, u'.', u',', u"Q", u" quetzal", u" quetzales", M, u" centavo", u" centavos", M, 100, {"GT", "GTM", "GTQ", false}},  // 39
    {u"Guinea", L::French, u' ', u',', u"GF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"GN", "GIN", "GNF", false}},  // 40
    {u"Guinea Bissau", L::PortuguesePt, u'.', u',', u"CFAF", u" franco", u" francos", M, u" cêntimo", u" cêntimos", M, 100, {"GW", "GNB", "XOF", false}},  // 41
    {u"Guyana", L::EnglishUS, u',', u'.', u"G$", u" Guyana dollar", u" Guyana dollars", M, u" cent", u" cents", M, 100, {"GY", "GUY", "GYD", false}},  // 42
    {u"Haiti", L::French, u' ', u',', u"G", u" gourde", u" gourdes", F, u" centime", u" centimes", M, 100, {"HT", "HTI", "HTG", false}},  // 43
    {u"Honduras", L::Spanish, u'.', u',', u"L", u" lempira", u" lempiras", M, u" centavo", u" centavos", M, 100, {"HN", "HND", "HNL", false}},  // 44
    {u"Hungary", L::Hungarian, u'.', u',', u"Ft", u" forint", u" forint", M, u" fillér", u" fillér", M, 100, {"HU", "HUN", "HUF", false}},  // 45
    {u"India", L::Hindi, u',', u'.', u"INR", u" रुपया", u" रुपये", M, u" पैसा", u" पैसे", M, 100, {"IN", "IND", "INR", false}},  // 46
    {u"Ireland", L::EnglishUS, u',', u'.', u"EUR", u" euro", u" euro", M, u" cent", u" cent", M, 100, {"IE", "IRL", "EUR", false}},  // 47
    {u"Italy", L::Italian, u'.', u',', u"EUR", u" euro", u" euro", M, u" centesimo", u" centesimi", M, 100, {"IT", "ITA", "EUR", false}},  // 48
    {u"Ivory Coast", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"CI", "CIV", "XOF", false}},  // 49
    {u"Jamaica", L::EnglishUS, u',', u'.', u"J$", u" Jamaican dollar", u" Jamaican dollars", M, u" cent", u" cents", M, 100, {"JM", "JAM", "JMD", false}},  // 50
    {u"Japan (romaji)", L::JapaneseRomaji, u',', u'.', u"¥", u" yen", u" yen", M, u" sen", u" sen", M, 100, {"JP", "JPN", "JPY", false}},  // 51
    {u"Japan (kanji)", L::JapaneseKanji, u',', u'.', u"¥", u"圓", u"圓", M, u"銭", u"銭", M, 100, {"JP", "JPN", "JPY", true}},  // 52: kanji: what a bare JP or JPY means
    {u"Kenya", L::EnglishGB, u',', u'.', u"K Sh", u" shilling", u" shillings", M, u" cent", u" cents", M, 100, {"KE", "KEN", "KES", false}},  // 53
    {u"Liberia", L::EnglishUS, u',', u'.', u"L$", u" Liberian dollar", u" Liberian dollars", M, u" cent", u" cents", M, 100, {"LR", "LBR", "LRD", false}},  // 54
    {u"Liechtenstein", L::German, u'\'', u'.', u"SwF", u" Franken", u" Franken", M, u" Rappen", u" Rappen", M, 100, {"LI", "LIE", "CHF", false}},  // 55
    {u"Luxembourg", L::French, u' ', u',', u"EUR", u" euro", u" euros", M, u" centime", u" centimes", M, 100, {"LU", "LUX", "EUR", false}},  // 56: the row spells euros
    {u"Madagascar", L::French, u' ', u',', u"FMG", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"MG", "MDG", "MGF", false}},  // 57: the Malagasy franc (until 2005)
    {u"Mali", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"ML", "MLI", "XOF", false}},  // 58
    {u"Mexico", L::Spanish, u'.', u',', u"Mex$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100, {"MX", "MEX", "MXN", false}},  // 59
    {u"Monaco", L::French, u' ', u',', u"F", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"MC", "MCO", "FRF", false}},  // 60: the French franc (until 2002)
    {u"Mozambique", L::PortuguesePt, u'.', u',', u"Mt", u" metical", u" meticais", M, u" centavo", u" centavos", M, 100, {"MZ", "MOZ", "MZN", false}},  // 61
    {u"Namibia", L::EnglishUS, u',', u'.', u"N$", u" Namibian dollar", u" Namibian dollars", M, u" cent", u" cents", M, 100, {"NA", "NAM", "NAD", false}},  // 62
    {u"Netherlands", L::Dutch, u'.', u',', u"EUR", u" euro", u" euro", M, u" cent", u" cent", M, 100, {"NL", "NLD", "EUR", false}},  // 63
    {u"New Zealand", L::EnglishUS, u',', u'.', u"$NZ", u" N.Z. dollar", u" N.Z. dollars", M, u" cent", u" cents", M, 100, {"NZ", "NZL", "NZD", false}},  // 64
    {u"Nicaragua", L::Spanish, u'.', u',', u"C$", u" córdoba", u" córdobas", M, u" centavo", u" centavos", M, 100, {"NI", "NIC", "NIO", false}},  // 65
    {u"Niger", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"NE", "NER", "XOF", false}},  // 66
    {u"Norway", L::Norwegian, u' ', u',', u"Nkr", u" krone", u" kroner", M, u" øre", u" øre", N, 100, {"NO", "NOR", "NOK", false}},  // 67
    {u"Panama", L::Spanish, u'.', u',', u"B", u" balboa", u" balboas", M, u" centavo", u" centavos", M, 100, {"PA", "PAN", "PAB", false}},  // 68
    {u"Paraguay", L::Spanish, u'.', u',', u"G/.", u" guaraní", u" guaraníes", M, u" céntimo", u" céntimos", M, 100, {"PY", "PRY", "PYG", false}},  // 69
    {u"Peru", L::Spanish, u'.', u',', u"S/", u" sol", u" soles", M, u" céntimo", u" céntimos", M, 100, {"PE", "PER", "PEN", false}},  // 70
    {u"Philippines", L::EnglishUS, u',', u'.', u"Ph$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100, {"PH", "PHL", "PHP", false}},  // 71
    {u"Portugal", L::PortuguesePt, u'.', u',', u"EUR", u" euro", u" euros", M, u" centavo", u" centavos", M, 100, {"PT", "PRT", "EUR", false}},  // 72
    {u"Puerto Rico", L::Spanish, u',', u'.', u"US $", u" dólar", u" dólares", M, u" centavo", u" centavos", M, 100, {"PR", "PRI", "USD", false}},  // 73
    {u"Russia", L::Russian, u' ', u',', u"RUB", u" рубля\u0301", u" рубле\u0301й", M, u" копейка", u" копеек", F, 100, {"RU", "RUS", "RUB", false},
     {u" рубль", u" рубля\u0301", u" рубле\u0301й"}, {u" копейка", u" копейки", u" копеек"}},  // 74
    {u"Rwanda", L::French, u' ', u',', u"RF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"RW", "RWA", "RWF", false}},  // 75
    {u"San Marino", L::Italian, u'.', u',', u"Lit", u" lira", u" lire", F, u" centesimo", u" centesimi", M, 100, {"SM", "SMR", "ITL", false}},  // 76: the Italian lira (until 2002)
    {u"Sao Tome and Principe", L::PortuguesePt, u'.', u',', u"DB", u" dobra", u" dobras", F, u" cêntimo", u" cêntimos", M, 100, {"ST", "STP", "STN", false}},  // 77
    {u"Senegal", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"SN", "SEN", "XOF", false}},  // 78
    {u"Serbia", L::Serbian, u'.', u',', u"RSD", u" динар", u" динара", M, u" пара", u" пара", F, 100, {"RS", "SRB", "RSD", false},
     {u" динар", u" динара", u" динара"}, {u" пара", u" паре", u" пара"}},  // 79
    {u"Singapore", L::EnglishUS, u',', u'.', u"S$", u" S. dollar", u" S. dollars", M, u" cent", u" cents", M, 100, {"SG", "SGP", "SGD", false}},  // 80
    {u"Solomon Islands", L::EnglishUS, u',', u'.', u"SI$", u" S.I. dollar", u" S.I. dollars", M, u" cent", u" cents", M, 100, {"SB", "SLB", "SBD", false}},  // 81
    {u"South Africa", L::EnglishGB, u',', u'.', u"R", u" rand", u" rands", M, u" cent", u" cents", M, 100, {"ZA", "ZAF", "ZAR", false}},  // 82
    {u"Spain", L::Spanish, u'.', u',', u"EUR", u" euro", u" euros", M, u" céntimo", u" céntimos", M, 100, {"ES", "ESP", "EUR", false}},  // 83
    {u"St. Kitts and Nevis", L::EnglishUS, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent", u" cents", M, 100, {"KN", "KNA", "XCD", false}},  // 84
    {u"St. Lucia", L::EnglishUS, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent", u" cents", M, 100, {"LC", "LCA", "XCD", false}},  // 85
    {u"St. Vincent and Grenadines", L::EnglishUS, u',', u'.', u"EC$", u" Eastern Caribbean dollar", u" Eastern Caribbean dollars", M, u" cent", u" cents", M, 100, {"VC", "VCT", "XCD", false}},  // 86
    {u"Sweden", L::Swedish, u'.', u',', u"kr", u" krona", u" kronor", M, u" öre", u" öre", N, 100, {"SE", "SWE", "SEK", false}},  // 87
    {u"Switzerland", L::French, u'\'', u'.', u"Sw F", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"CH", "CHE", "CHF", false}},  // 88
    {u"Tanzania", L::EnglishUS, u',', u'.', u"T sh", u" shilling", u" shillings", M, u" cent", u" cents", M, 100, {"TZ", "TZA", "TZS", false}},  // 89
    {u"Togo", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100, {"TG", "TGO", "XOF", false}},  // 90
    {u"Trinidad and Tobago", L::EnglishUS, u',', u'.', u"TT$", u" TT dollar", u" TT dollars", M, u" cent", u" cents", M, 100, {"TT", "TTO", "TTD", false}},  // 91
    {u"Tuvalu", L::EnglishUS, u',', u'.', u"$T", u" Tuvalu dollar", u" Tuvalu dollars", M, u" cent", u" cents", M, 100, {"TV", "TUV", "", false}},  // 92: the Tuvalu dollar has no code of its own
    {u"Uganda", L::EnglishUS, u',', u'.', u"U Sh", u" Uganda shilling", u" Uganda shillings", M, u" cent", u" cents", M, 100, {"UG", "UGA", "UGX", false}},  // 93
    {u"United Kingdom", L::EnglishGB, u',', u'.', u"£", u" pound sterling", u" pounds sterling", M, u" new penny", u" new pence", M, 100, {"GB", "GBR", "GBP", false}},  // 94
    {u"United States", L::EnglishUS, u',', u'.', u"US $", u" dollar", u" dollars", M, u" cent", u" cents", M, 100, {"US", "USA", "USD", false}},  // 95
    {u"Uruguay", L::Spanish, u'.', u',', u"Uru$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100, {"UY", "URY", "UYU", false}},  // 96
    {u"Venezuela", L::Spanish, u'.', u',', u"Bs", u" bolívar", u" bolívares", M, u" céntimo", u" céntimos", M, 100, {"VE", "VEN", "VEB", false}},  // 97: the bolívar (until 2008)
    {u"Zimbabwe", L::EnglishUS, u',', u'.', u"Z$", u" Zimbabwe dollar", u" Zimbabwe dollars", M, u" cent", u" cents", M, 100, {"ZW", "ZWE", "ZWD", false}},  // 98: the Zimbabwe dollar (1980-2006)
};

}  // namespace country_table

// The rows in the country list's order.
constexpr std::span<const CountryRow> countryRows() { return country_table::kRows; }

}  // namespace vq::data

namespace vq {

// The number of rows of the country table, the country list's length.
inline constexpr int kCountryCount = static_cast<int>(std::size(data::country_table::kRows));

}  // namespace vq
// clang-format on
