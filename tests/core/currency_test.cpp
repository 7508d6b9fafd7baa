// The currency side of the program: the country list with the currency and language each entry
// brings, and money amounts echoed in the country's own format and spelled with the unit and the
// subunit words in the country's language.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "currency/amount.h"
#include "currency/countries.h"
#include "engine/engine.h"
#include "test_support.h"

namespace {

using vq::Gender;
using vq::LanguageId;
using L = LanguageId;

// The gender columns of countryRows use these three short names, which keeps a row within a line
// or two.
constexpr Gender F = Gender::Feminine;
constexpr Gender M = Gender::Masculine;
constexpr Gender N = Gender::Neuter;

// A session on the Currency tab with the country current and the user's own separators.
vq::Session countrySession(int country, char16_t thousand = u'.', char16_t decimal = u',') {
    vq::Session s;
    // These are the separators the amount is typed with. The country's record has its own pair,
    // which shapes the echo: "1,234.5" typed for Spain with "," and "." comes back as "1.234,5".
    s.userThousandSeparator = thousand;
    s.userDecimalSeparator = decimal;
    s.decimalSeparatorInNumber = true;
    // Applying the country replaces the current language as well as the current country, so no
    // language has to be chosen here.
    vq::applyCountry(s, country);
    return s;
}

// The quotes make an empty text and spaces at either end visible in a failure message, which
// matters because most unit words begin with a space.
std::string show(std::u16string_view text) { return "\"" + vq::test::readable(text) + "\""; }

// One amount typed with the user's separators for a country, and the two lines it must give.
struct AmountCase {
    // The position in the country list, the same number as the index column of countryRows: 83 is
    // Spain, 35 is France, 20 is China.
    int country;
    char16_t thousand;
    char16_t decimal;
    std::u16string amount;
    // The echoed amount, "\r\n" and the words, with no line break at the end; a refused amount has
    // its message in place of the words.
    std::u16string expected;
};

// Each case gets a new session, because spellAmount leaves a gender and a status line behind in
// the one it is given, and these must not reach the next case. EXPECT_EQ does not end the loop, so
// one wrong amount does not hide the others.
void expectAmounts(const std::vector<AmountCase>& cases) {
    for (const AmountCase& c : cases) {
        SCOPED_TRACE("country " + std::to_string(c.country) + ", amount " + show(c.amount));
        vq::Session s = countrySession(c.country, c.thousand, c.decimal);
        const std::u16string got = vq::spellAmount(s, c.amount);
        EXPECT_EQ(got, c.expected) << "got " << show(got) << ", expected " << show(c.expected);
    }
}

// One expected row of the country list, written out apart from the records that buildCountry
// makes, so that a change to a country's data has to be made in both places. The text members are
// views of string literals, which live as long as the program.
struct CountryRow {
    int index;
    std::u16string_view name;
    LanguageId language;
    // The separators of the echo, whatever pair the user types with. They belong to the country
    // and not to its language: Liechtenstein and Germany both use German, but the first writes
    // "1'234.5" and the second "1.234,5".
    char16_t thousandSeparator;
    char16_t decimalSeparator;
    std::u16string_view symbol;
    // A unit word carries its own leading space, because it is set right after the number word.
    // China and Japan in kanji have no space here, as in 伍元 and 壱圓. The Russian ruble has its
    // forms for 2 and for 5 in these two columns, and the form for 1 is in neither.
    std::u16string_view unitSingular;
    std::u16string_view unitPlural;
    // The gender in which the number before the unit is spelled: Feminine for Haiti gives "une
    // gourde", Masculine for France gives "un euro".
    Gender unitGender;
    std::u16string_view subunitSingular;
    std::u16string_view subunitPlural;
    // Kept apart from the unit's gender because one amount can need both: 1,01 is "en krone og ett
    // øre" in Norway, with a masculine krone and a neuter øre.
    Gender subunitGender;
    std::int32_t subunitsPerUnit;
};

// The whole country list, in its order.
const std::vector<CountryRow>& countryRows() {
    // Built on the first call and then shared by reference. A row's index has to equal its
    // position, and the cases in these tests name countries by that number, so a row put in the
    // middle would move all the countries after it: Spain would no longer be 83. Rows repeat a
    // currency in full where countries share it, since the language, the separators or the symbol
    // may still differ.
    static const std::vector<CountryRow> rows = {
        {0, u"Andorra", L::Catalan, u'.', u',', u"EUR", u" euro", u" euros", M, u" cent", u" cents", M, 100},
        {1, u"Angola", L::PortuguesePt, u'.', u',', u"K$", u" kwanza", u" kwanzas", M, u" lwei", u" lwei", M, 100},
        {2, u"Antigua and Barbuda", L::EnglishGB, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent",
         u" cents", M, 100},
        {3, u"Argentina", L::Spanish, u'.', u',', u"$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100},
        {4, u"Australia", L::EnglishGB, u',', u'.', u"$", u" dollar", u" dollars", M, u" cent", u" cents", M, 100},
        {5, u"Austria", L::German, u'.', u',', u"EUR", u" Euro", u" Euro", M, u" Cent", u" Cent", M, 100},
        {6, u"Bahamas", L::EnglishUS, u',', u'.', u"B$", u" Bahamian dollar", u" Bahamian dollars", M, u" cent",
         u" cents", M, 100},
        {7, u"Barbados", L::EnglishUS, u',', u'.', u"BD$", u" Barbados dollar", u" Barbados dollars", M, u" cent",
         u" cents", M, 100},
        {8, u"Belgium", L::Dutch, u'.', u',', u"EUR", u" euro", u" euro", M, u" cent", u" cent", M, 100},
        {9, u"Belize", L::EnglishUS, u',', u'.', u"BZ$", u" Belize dollar", u" Belize dollars", M, u" cent", u" cents",
         M, 100},
        {10, u"Benin", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {11, u"Bolivia", L::Spanish, u'.', u',', u"Bs", u" boliviano", u" bolivianos", M, u" centavo", u" centavos", M,
         100},
        {12, u"Brazil", L::PortugueseBr, u'.', u',', u"R$", u" real", u" reais", M, u" centavo", u" centavos", M, 100},
        {13, u"Burkina Faso", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M,
         100},
        {14, u"Burundi", L::French, u' ', u',', u"FBu", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {15, u"Canada (En)", L::EnglishUS, u',', u'.', u"C$", u" dollar", u" dollars", M, u" cent", u" cents", M, 100},
        {16, u"Canada (Fr)", L::French, u' ', u',', u"C$", u" dollar", u" dollars", M, u" cent", u" cents", M, 100},
        {17, u"Cape Verde", L::PortuguesePt, u'.', u',', u"CV E", u" escudo", u" escudos", M, u" centavo", u" centavos",
         M, 100},
        {18, u"Central African Republic", L::French, u' ', u',', u"CFAC", u" franc", u" francs", M, u" centime",
         u" centimes", M, 100},
        {19, u"Chile", L::Spanish, u'.', u',', u"Ch$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100},
        {20, u"China", L::Chinese, u',', u'.', u"CN¥", u"元", u"元", M, u"分", u"分", M, 100},
        {21, u"Colombia", L::Spanish, u'.', u',', u"Col$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100},
        {22, u"Comoros", L::French, u' ', u',', u"CF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {23, u"Congo", L::French, u' ', u',', u"NZ", u" zaïre", u" zaïres", M, u" centime", u" centimes", M, 100},
        {24, u"Costa Rica", L::Spanish, u'.', u',', u"C/.", u" colón", u" colones", M, u" céntimo", u" céntimos", M,
         100},
        {25, u"Cuba", L::Spanish, u'.', u',', u"CUP", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100},
        {26, u"Denmark", L::Danish, u'.', u',', u"Dkr", u" krone", u" kroner", M, u" øre", u" øre", M, 100},
        {27, u"Djibouti", L::French, u' ', u',', u"DF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {28, u"Dominica", L::EnglishUS, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent", u" cents",
         M, 100},
        {29, u"Dominican Republic", L::Spanish, u'.', u',', u"RD$", u" peso", u" pesos", M, u" centavo", u" centavos",
         M, 100},
        {30, u"Ecuador", L::Spanish, u'.', u',', u"S/.", u" sucre", u" sucres", M, u" centavo", u" centavos", M, 100},
        {31, u"El Salvador", L::Spanish, u'.', u',', u"¢", u" colón", u" colones", M, u" centavo", u" centavos", M,
         100},
        {32, u"Equatorial Guinea", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes",
         M, 100},
        {33, u"Fiji", L::EnglishUS, u',', u'.', u"F$", u" Fiji dollar", u" Fiji dollars", M, u" cent", u" cents", M,
         100},
        {34, u"Finland", L::Finnish, u' ', u',', u"EUR", u" euro", u" euroa", M, u" sentti", u" senttiä", M, 100},
        {35, u"France", L::French, u' ', u',', u"EUR", u" euro", u" euros", M, u" centime", u" centimes", M, 100},
        {36, u"Gabon", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {37, u"Germany", L::German, u'.', u',', u"EUR", u" Euro", u" Euro", M, u" Cent", u" Cent", M, 100},
        {38, u"Grenada", L::EnglishUS, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent", u" cents", M,
         100},
        {39, u"Guatemala", L::Spanish, u'.', u',', u"Q", u" quetzal", u" quetzales", M, u" centavo", u" centavos", M,
         100},
        {40, u"Guinea", L::French, u' ', u',', u"GF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {41, u"Guinea Bissau", L::PortuguesePt, u'.', u',', u"CFAF", u" franco", u" francos", M, u" cêntimo",
         u" cêntimos", M, 100},
        {42, u"Guyana", L::EnglishUS, u',', u'.', u"G$", u" Guyana dollar", u" Guyana dollars", M, u" cent", u" cents",
         M, 100},
        {43, u"Haiti", L::French, u' ', u',', u"G", u" gourde", u" gourdes", F, u" centime", u" centimes", M, 100},
        {44, u"Honduras", L::Spanish, u'.', u',', u"L", u" lempira", u" lempiras", M, u" centavo", u" centavos", M,
         100},
        {45, u"Hungary", L::Hungarian, u'.', u',', u"Ft", u" forint", u" forint", M, u" fillér", u" fillér", M, 100},
        {46, u"India", L::Hindi, u',', u'.', u"INR", u" रुपया", u" रुपये", M, u" पैसा", u" पैसे", M, 100},
        {47, u"Ireland", L::EnglishUS, u',', u'.', u"EUR", u" euro", u" euro", M, u" cent", u" cent", M, 100},
        {48, u"Italy", L::Italian, u'.', u',', u"EUR", u" euro", u" euro", M, u" centesimo", u" centesimi", M, 100},
        {49, u"Ivory Coast", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M,
         100},
        {50, u"Jamaica", L::EnglishUS, u',', u'.', u"J$", u" Jamaican dollar", u" Jamaican dollars", M, u" cent",
         u" cents", M, 100},
        {51, u"Japan (romaji)", L::JapaneseRomaji, u',', u'.', u"¥", u" yen", u" yen", M, u" sen", u" sen", M, 100},
        {52, u"Japan (kanji)", L::JapaneseKanji, u',', u'.', u"¥", u"圓", u"圓", M, u"銭", u"銭", M, 100},
        {53, u"Kenya", L::EnglishGB, u',', u'.', u"K Sh", u" shilling", u" shillings", M, u" cent", u" cents", M, 100},
        {54, u"Liberia", L::EnglishUS, u',', u'.', u"L$", u" Liberian dollar", u" Liberian dollars", M, u" cent",
         u" cents", M, 100},
        {55, u"Liechtenstein", L::German, u'\'', u'.', u"SwF", u" Franken", u" Franken", M, u" Rappen", u" Rappen", M,
         100},
        {56, u"Luxembourg", L::French, u' ', u',', u"EUR", u" euro", u" euros", M, u" centime", u" centimes", M, 100},
        {57, u"Madagascar", L::French, u' ', u',', u"FMG", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {58, u"Mali", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {59, u"Mexico", L::Spanish, u'.', u',', u"Mex$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100},
        {60, u"Monaco", L::French, u' ', u',', u"F", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {61, u"Mozambique", L::PortuguesePt, u'.', u',', u"Mt", u" metical", u" meticais", M, u" centavo", u" centavos",
         M, 100},
        {62, u"Namibia", L::EnglishUS, u',', u'.', u"N$", u" Namibian dollar", u" Namibian dollars", M, u" cent",
         u" cents", M, 100},
        {63, u"Netherlands", L::Dutch, u'.', u',', u"EUR", u" euro", u" euro", M, u" cent", u" cent", M, 100},
        {64, u"New Zealand", L::EnglishUS, u',', u'.', u"$NZ", u" N.Z. dollar", u" N.Z. dollars", M, u" cent",
         u" cents", M, 100},
        {65, u"Nicaragua", L::Spanish, u'.', u',', u"C$", u" córdoba", u" córdobas", M, u" centavo", u" centavos", M,
         100},
        {66, u"Niger", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {67, u"Norway", L::Norwegian, u' ', u',', u"Nkr", u" krone", u" kroner", M, u" øre", u" øre", N, 100},
        {68, u"Panama", L::Spanish, u'.', u',', u"B", u" balboa", u" balboas", M, u" centavo", u" centavos", M, 100},
        {69, u"Paraguay", L::Spanish, u'.', u',', u"G/.", u" guaraní", u" guaraníes", M, u" céntimo", u" céntimos", M,
         100},
        {70, u"Peru", L::Spanish, u'.', u',', u"S/", u" sol", u" soles", M, u" céntimo", u" céntimos", M, 100},
        {71, u"Philippines", L::EnglishUS, u',', u'.', u"Ph$", u" peso", u" pesos", M, u" centavo", u" centavos", M,
         100},
        {72, u"Portugal", L::PortuguesePt, u'.', u',', u"EUR", u" euro", u" euros", M, u" centavo", u" centavos", M,
         100},
        {73, u"Puerto Rico", L::Spanish, u',', u'.', u"US $", u" dólar", u" dólares", M, u" centavo", u" centavos", M,
         100},
        {74, u"Russia", L::Russian, u' ', u',', u"RUB", u" рубля\u0301", u" рубле\u0301й", M, u" копейка", u" копеек",
         F, 100},
        {75, u"Rwanda", L::French, u' ', u',', u"RF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {76, u"San Marino", L::Italian, u'.', u',', u"Lit", u" lira", u" lire", F, u" centesimo", u" centesimi", M,
         100},
        {77, u"Sao Tome and Principe", L::PortuguesePt, u'.', u',', u"DB", u" dobra", u" dobras", F, u" cêntimo",
         u" cêntimos", M, 100},
        {78, u"Senegal", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {79, u"Serbia", L::Serbian, u'.', u',', u"RSD", u" динар", u" динара", M, u" пара", u" пара", F, 100},
        {80, u"Singapore", L::EnglishUS, u',', u'.', u"S$", u" S. dollar", u" S. dollars", M, u" cent", u" cents", M,
         100},
        {81, u"Solomon Islands", L::EnglishUS, u',', u'.', u"SI$", u" S.I. dollar", u" S.I. dollars", M, u" cent",
         u" cents", M, 100},
        {82, u"South Africa", L::EnglishGB, u',', u'.', u"R", u" rand", u" rands", M, u" cent", u" cents", M, 100},
        {83, u"Spain", L::Spanish, u'.', u',', u"EUR", u" euro", u" euros", M, u" céntimo", u" céntimos", M, 100},
        {84, u"St. Kitts and Nevis", L::EnglishUS, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent",
         u" cents", M, 100},
        {85, u"St. Lucia", L::EnglishUS, u',', u'.', u"EC$", u" E.C. dollar", u" E.C. dollars", M, u" cent", u" cents",
         M, 100},
        {86, u"St. Vincent and Grenadines", L::EnglishUS, u',', u'.', u"EC$", u" Eastern Caribbean dollar",
         u" Eastern Caribbean dollars", M, u" cent", u" cents", M, 100},
        {87, u"Sweden", L::Swedish, u'.', u',', u"kr", u" krona", u" kronor", M, u" öre", u" öre", N, 100},
        {88, u"Switzerland", L::French, u'\'', u'.', u"Sw F", u" franc", u" francs", M, u" centime", u" centimes", M,
         100},
        {89, u"Tanzania", L::EnglishUS, u',', u'.', u"T sh", u" shilling", u" shillings", M, u" cent", u" cents", M,
         100},
        {90, u"Togo", L::French, u' ', u',', u"CFAF", u" franc", u" francs", M, u" centime", u" centimes", M, 100},
        {91, u"Trinidad and Tobago", L::EnglishUS, u',', u'.', u"TT$", u" TT dollar", u" TT dollars", M, u" cent",
         u" cents", M, 100},
        {92, u"Tuvalu", L::EnglishUS, u',', u'.', u"$T", u" Tuvalu dollar", u" Tuvalu dollars", M, u" cent", u" cents",
         M, 100},
        {93, u"Uganda", L::EnglishUS, u',', u'.', u"U Sh", u" Uganda shilling", u" Uganda shillings", M, u" cent",
         u" cents", M, 100},
        {94, u"United Kingdom", L::EnglishGB, u',', u'.', u"£", u" pound sterling", u" pounds sterling", M,
         u" new penny", u" new pence", M, 100},
        {95, u"United States", L::EnglishUS, u',', u'.', u"US $", u" dollar", u" dollars", M, u" cent", u" cents", M,
         100},
        {96, u"Uruguay", L::Spanish, u'.', u',', u"Uru$", u" peso", u" pesos", M, u" centavo", u" centavos", M, 100},
        {97, u"Venezuela", L::Spanish, u'.', u',', u"Bs", u" bolívar", u" bolívares", M, u" céntimo", u" céntimos", M,
         100},
        {98, u"Zimbabwe", L::EnglishUS, u',', u'.', u"Z$", u" Zimbabwe dollar", u" Zimbabwe dollars", M, u" cent",
         u" cents", M, 100},
    };
    return rows;
}

}  // namespace

TEST(CountryTableTest, EveryRowOfTheCountryList) {
    // Both sizes are checked before the loop. The loop runs over the expected rows, so without
    // these checks a country added to the program alone would go unnoticed.
    ASSERT_EQ(vq::kCountryCount, 99);
    const auto& rows = countryRows();
    ASSERT_EQ(rows.size(), 99u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CountryRow& r = rows[i];
        // Ends the test at once, since with a row out of place the comparisons after it would be
        // made against another country.
        ASSERT_EQ(r.index, static_cast<int>(i)) << "the expected rows are out of order";
        SCOPED_TRACE("row " + std::to_string(r.index) + " " + vq::test::readable(r.name));
        // The name is looked up by its own function and is not taken from the record that
        // buildCountry returns.
        EXPECT_EQ(vq::countryName(r.index), r.name);
        const vq::Country p = vq::buildCountry(r.index);
        EXPECT_EQ(p.countryIndex, r.index);
        EXPECT_EQ(p.languageId, r.language);
        EXPECT_EQ(p.thousandSeparator, r.thousandSeparator);
        EXPECT_EQ(p.decimalSeparator, r.decimalSeparator);
        EXPECT_EQ(p.symbol.view(), r.symbol) << show(p.symbol.view());
        // The unit words are compared with their leading space included, so a word that lost it,
        // and would run into the number before it, fails here.
        EXPECT_EQ(p.unitSingular.view(), r.unitSingular) << show(p.unitSingular.view());
        EXPECT_EQ(p.unitPlural.view(), r.unitPlural) << show(p.unitPlural.view());
        EXPECT_EQ(p.unitGender, r.unitGender);
        EXPECT_EQ(p.subunitSingular.view(), r.subunitSingular) << show(p.subunitSingular.view());
        EXPECT_EQ(p.subunitPlural.view(), r.subunitPlural) << show(p.subunitPlural.view());
        EXPECT_EQ(p.subunitGender, r.subunitGender);
        EXPECT_EQ(p.subunitsPerUnit, r.subunitsPerUnit);
    }
}

// The two lookups answer a bad index differently: countryName gives an empty name, while
// buildCountry gives the complete record of the United States. Code that must know whether an
// index is in the list can therefore ask for the name, as the record can be used like that of a
// country in the list.
TEST(CountryTableTest, OutsideTheListFallsBackToTheUnitedStates) {
    const vq::Country unitedStates = vq::buildCountry(95);
    EXPECT_EQ(vq::countryName(95), u"United States");
    EXPECT_EQ(unitedStates.symbol.view(), u"US $");
    // -1 and kCountryCount lie just outside the two ends and catch a range check that is off by
    // one; -1000 and 1 << 20 lie far outside.
    for (int index : {-1, vq::kCountryCount, vq::kCountryCount + 1, -1000, 1 << 20}) {
        SCOPED_TRACE("index " + std::to_string(index));
        EXPECT_TRUE(vq::countryName(index).empty());
        const vq::Country p = vq::buildCountry(index);
        EXPECT_EQ(p, unitedStates);
        // The record carries 95 and not the index asked for, so looking a country up again by this
        // number stays within the list.
        EXPECT_EQ(p.countryIndex, 95);
        EXPECT_EQ(p.languageId, L::EnglishUS);
    }
}

TEST(CountryTableTest, ApplyingACountryBringsItsLanguageAndSymbol) {
    struct Case {
        int country;
        LanguageId language;
        std::u16string_view symbol;
    };
    // Some cases share one property and differ in another, so that neither can stand for the
    // other: 51 and 52 share the yen sign but not the language, 15 and 16 the Canadian symbol, and
    // 83, 0 and 56 the euro in three languages. 0 and 98 are the two ends of the list.
    const std::vector<Case> cases = {
        {83, L::Spanish, u"EUR"},     {20, L::Chinese, u"CN¥"},  {51, L::JapaneseRomaji, u"¥"},
        {52, L::JapaneseKanji, u"¥"}, {15, L::EnglishUS, u"C$"}, {16, L::French, u"C$"},
        {46, L::Hindi, u"INR"},       {74, L::Russian, u"RUB"},  {0, L::Catalan, u"EUR"},
        {94, L::EnglishGB, u"£"},     {56, L::French, u"EUR"},   {98, L::EnglishUS, u"Z$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("country " + std::to_string(c.country));
        // Start from another country and language, as the list's change handler does.
        vq::Session s = countrySession(45);
        vq::applyCountry(s, c.country);
        // The records are compared whole, so a field left over from the earlier country fails here
        // even if no line below looks at it.
        EXPECT_EQ(s.currentCountry, vq::buildCountry(c.country));
        EXPECT_EQ(s.currentCountry.countryIndex, c.country);
        EXPECT_EQ(s.currentCountry.symbol.view(), c.symbol);
        EXPECT_EQ(s.currentLanguage.languageId, c.language);
        EXPECT_EQ(s.currentLanguage, vq::buildLanguage(c.language)) << "the whole language record is replaced";
    }
}

// The symbol alone does not settle how an amount is written. With the separators checked here, the
// same sum is grouped as 1,234.5 for country 15 and as 1 234,5 for country 16, so the format has
// to be taken from the country's own record.
TEST(CountryTableTest, BothCanadasShareTheSymbolButNotTheFormat) {
    const vq::Country english = vq::buildCountry(15);
    const vq::Country french = vq::buildCountry(16);
    EXPECT_EQ(english.symbol, french.symbol);
    EXPECT_EQ(english.symbol.view(), u"C$");
    EXPECT_NE(english.languageId, french.languageId);
    EXPECT_EQ(english.thousandSeparator, u',');
    EXPECT_EQ(english.decimalSeparator, u'.');
    EXPECT_EQ(french.thousandSeparator, u' ');
    EXPECT_EQ(french.decimalSeparator, u',');
}

// ---------------------------------------------------------------------------------------------
// Amounts. Unless a case says otherwise the user types "." between thousands and "," before the
// decimals.

TEST(AmountSpellerTest, SpainEverydayAmounts) {
    // Decimals count hundredths: "2,5" is echoed with its one digit but spelled as fifty, and
    // "5,05" as five. Exactly one takes the singular, as in "un euro" and "un céntimo", while zero
    // takes the plural here. The céntimos are spoken even when none were typed. In the last case
    // the two units taken after the first comma are "5,"; that is not a number, so it is spelled
    // as zero although the echo still shows it.
    expectAmounts({
        {83, u'.', u',', u"5", u"5\r\ncinco euros, con cero céntimos"},
        {83, u'.', u',', u"1", u"1\r\nun euro, con cero céntimos"},
        {83, u'.', u',', u"0", u"0\r\ncero euros, con cero céntimos"},
        {83, u'.', u',', u"2,5", u"2,5\r\ndos euros, con cincuenta céntimos"},
        {83, u'.', u',', u"5,678", u"5,67\r\ncinco euros, con sesenta y siete céntimos"},
        {83, u'.', u',', u"5,05", u"5,05\r\ncinco euros, con cinco céntimos"},
        {83, u'.', u',', u"5,01", u"5,01\r\ncinco euros, con un céntimo"},
        {83, u'.', u',', u"5,00", u"5,00\r\ncinco euros, con cero céntimos"},
        {83, u'.', u',', u"0,99", u"0,99\r\ncero euros, con noventa y nueve céntimos"},
        {83, u'.', u',', u"21,21", u"21,21\r\nveintiún euros, con veintiún céntimos"},
        {83, u'.', u',', u"1.234", u"1.234\r\nmil doscientos treinta y cuatro euros, con cero céntimos"},
        {83, u'.', u',', u"-1234", u"-1.234\r\nmenos mil doscientos treinta y cuatro euros, con cero céntimos"},
        {83, u'.', u',', u"-2,50", u"-2,50\r\nmenos dos euros, con cincuenta céntimos"},
        // An empty integer part is a zero amount; a trailing decimal separator brings no decimals.
        {83, u'.', u',', u",5", u",5\r\ncero euros, con cincuenta céntimos"},
        {83, u'.', u',', u"5,", u"5,\r\ncinco euros, con cero céntimos"},
        // Only the first decimal separator splits; what follows it is read as the decimals.
        {83, u'.', u',', u"1,5,7", u"1,5,\r\nun euro, con cero céntimos"},
    });
}

TEST(AmountSpellerTest, JoiningWordAfterWholeMillions) {
    // The elided form goes with the unit word that follows: Luxembourg (56) says d'euros just as
    // France (35) does, while Canada (16) says "de dollars". The unit word's own leading space has
    // to go when "d'" is put before it. The plural goes by the whole value and not by its last
    // digit, which is why 2.000.001 ends in "un euros" in Spanish and French.
    expectAmounts({
        // Spanish and Portuguese " de", Italian " di".
        {83, u'.', u',', u"2.000.000", u"2.000.000\r\ndos millones de euros, con cero céntimos"},
        {83, u'.', u',', u"2.000.000,5", u"2.000.000,5\r\ndos millones de euros, con cincuenta céntimos"},
        {83, u'.', u',', u"1.000.000", u"1.000.000\r\nun millón de euros, con cero céntimos"},
        {83, u'.', u',', u"1.000.000.000", u"1.000.000.000\r\nmil millones de euros, con cero céntimos"},
        {83, u'.', u',', u"1.001.000.000", u"1.001.000.000\r\nmil un millones de euros, con cero céntimos"},
        {83, u'.', u',', u"2.000.001", u"2.000.001\r\ndos millones un euros, con cero céntimos"},
        {83, u'.', u',', u"2.100.000", u"2.100.000\r\ndos millones cien mil euros, con cero céntimos"},
        {12, u'.', u',', u"2.000.000,50", u"2.000.000,50\r\ndois milhões de reais e cinqüenta centavos"},
        {72, u'.', u',', u"1.000.000", u"1.000.000\r\num milhão de euros e zero centavos"},
        {48, u'.', u',', u"3.000.000", u"3.000.000\r\ntre milioni di euro e zero centesimi"},
        {48, u'.', u',', u"1.000.000,01", u"1.000.000,01\r\nun milione di euro e un centesimo"},
        {48, u'.', u',', u"3.000.001", u"3.000.001\r\ntre milioni un euro e zero centesimi"},
        // France alone says d'euros; the other French-speaking countries say de.
        {35, u'.', u',', u"2000000", u"2 000 000\r\ndeux millions d'euros et zéro centime"},
        {35, u'.', u',', u"1.000.000", u"1 000 000\r\nun million d'euros et zéro centime"},
        {35, u'.', u',', u"2.000.001", u"2 000 001\r\ndeux millions un euros et zéro centime"},
        {35, u'.', u',', u"1", u"1\r\nun euro et zéro centime"},
        {35, u'.', u',', u"2,50", u"2,50\r\ndeux euros et cinquante centimes"},
        {56, u'.', u',', u"1.000.000", u"1 000 000\r\nun million d'euros et zéro centime"},
        {16, u'.', u',', u"2.000.000", u"2 000 000\r\ndeux millions de dollars et zéro cent"},
        // Other languages join nothing.
        {0, u'.', u',', u"2.000.000", u"2.000.000\r\ndos milions d'euros i zero cents"},
        {0, u'.', u',', u"1.000.000,02", u"1.000.000,02\r\nun milió d'euros i dos cents"},
        {95, u',', u'.', u"3,000,000", u"3,000,000\r\nthree million dollars and zero cents"},
        {79, u'.', u',', u"1.000.000", u"1.000.000\r\nмилион динара и нула пара"},
    });
}

// The strings are compared in full, so both a doubled and a lost space fail. "zwei Millionen ein
// Euro" has to keep a single space after the scale word when another number word follows it, just
// as "zwei Millionen Euro" does when the unit comes next. German and Hungarian put no joining word
// there that could hide the seam.
TEST(AmountSpellerTest, NoDoubleSpaceWherePiecesMeet) {
    // Some scale words end with a space (" millionen ", "millió "); the unit word that follows
    // brings its own.
    expectAmounts({
        {37, u'.', u',', u"2000000", u"2.000.000\r\nzwei Millionen Euro und null Cent"},
        {37, u'.', u',', u"3.000.000,21", u"3.000.000,21\r\ndrei Millionen Euro und einundzwanzig Cent"},
        {37, u'.', u',', u"1.000.000", u"1.000.000\r\neine Million Euro und null Cent"},
        {37, u'.', u',', u"2.000.001,01", u"2.000.001,01\r\nzwei Millionen ein Euro und ein Cent"},
        {5, u'.', u',', u"5.000.000", u"5.000.000\r\nfünf Millionen Euro und null Cent"},
        {45, u'.', u',', u"2000000", u"2.000.000\r\nkettőmillió forint, null fillér"},
    });
}

// The cut comes before the words are made, so the echo and the words agree on the same decimals:
// "1,999" is shown as 1,99 and spelled as ninety-nine céntimos, where rounding would have carried
// it to two euros.
TEST(AmountSpellerTest, DecimalsAreCutNotRounded) {
    // For Bolivia the third decimal is left out of both lines: "1,2345" is echoed as 1,23 and
    // spelled as twenty-three, and "0,001" comes to no centavos at all. A single decimal still
    // means tenths, so "5,5" is fifty centavos and not five.
    expectAmounts({
        {83, u'.', u',', u"1,999", u"1,99\r\nun euro, con noventa y nueve céntimos"},
        {83, u'.', u',', u"1,0099", u"1,00\r\nun euro, con cero céntimos"},
        // Bolivia reads three decimals and never pads them.
        {11, u'.', u',', u"5,5", u"5,5\r\ncinco bolivianos, con cincuenta centavos"},
        {11, u'.', u',', u"1,2345", u"1,23\r\nun boliviano, con veintitrés centavos"},
        {11, u'.', u',', u"0,001", u"0,00\r\ncero bolivianos, con cero centavos"},
        {11, u'.', u',', u"2,100", u"2,10\r\ndos bolivianos, con diez centavos"},
        {11, u'.', u',', u"2,10", u"2,10\r\ndos bolivianos, con diez centavos"},
        {11, u'.', u',', u"2", u"2\r\ndos bolivianos, con cero centavos"},
    });
}

// Decimals that are not plain digits do not get the amount refused, unlike a bad character in the
// integer part. The integer part is spelled, the subunit is spelled as zero, and the echo keeps
// the characters that were taken. A sign counts as such a character: "5,-5" and "5,+5" both give
// zero.
TEST(AmountSpellerTest, DecimalsThatAreNotDigitsCountAsZero) {
    // The test is made on the decimals after the cut: for Bolivia "5,-50" is cut to "-5" and then
    // counts as zero. For China zero decimals end the amount in 整, as if none had been typed. The
    // emoji takes two UTF-16 units: in "5,1\U0001F600" a cut after two units would fall inside the
    // pair, so three are taken, while in "5,\U0001F6001" the pair fills both places and the 1
    // after it is dropped.
    expectAmounts({
        {83, u'.', u',', u"5,x", u"5,x\r\ncinco euros, con cero céntimos"},
        {83, u'.', u',', u"5,-5", u"5,-5\r\ncinco euros, con cero céntimos"},
        {83, u'.', u',', u"5,+5", u"5,+5\r\ncinco euros, con cero céntimos"},
        {83, u'.', u',', u"5,5x", u"5,5x\r\ncinco euros, con cero céntimos"},
        {83, u'.', u',', u"5, 5", u"5, 5\r\ncinco euros, con cero céntimos"},
        {11, u'.', u',', u"5,-50", u"5,-5\r\ncinco bolivianos, con cero centavos"},
        {20, u',', u'.', u"5.-5", u"5.-5\r\n伍元整"},
        {20, u',', u'.', u"5.x5", u"5.x5\r\n伍元整"},
        // A character outside the BMP is never cut in half: its pair stays whole.
        {83, u'.', u',', u"5,1\U0001F600", u"5,1\U0001F600\r\ncinco euros, con cero céntimos"},
        {83, u'.', u',', u"5,\U0001F6001", u"5,\U0001F600\r\ncinco euros, con cero céntimos"},
    });
}

// Sixteen digits show the limit on separators: four of them, set from the right, cover twelve
// digits and leave the first four together as "1234.567.890.123.456". The sign has to stay out of
// the grouping, or "-123456" would come out with a separator right after the minus.
TEST(AmountSpellerTest, EchoInTheCountrysFormat) {
    // The first line only: the cleaned integer part regrouped with the country's separator (at most
    // four of them, a sign in front not counted), then the country's decimal separator and the
    // decimals taken.
    struct Case {
        int country;
        std::u16string amount;
        std::u16string echo;
    };
    // Separators that were typed are removed before the number is grouped anew, so "1234567" and
    // "1.234.567" give the same echo, and ".123" loses its leading one. The same digits come out
    // with spaces for France, apostrophes for Switzerland and commas for the United States.
    const std::vector<Case> cases = {
        {83, u"1", u"1"},
        {83, u"123", u"123"},
        {83, u"1234", u"1.234"},
        {83, u"123456", u"123.456"},
        {83, u"1234567", u"1.234.567"},
        {83, u"1.234.567", u"1.234.567"},
        {83, u"1234567890", u"1.234.567.890"},
        {83, u"1234567890123", u"1.234.567.890.123"},
        {83, u"123456789012345", u"123.456.789.012.345"},
        {83, u"1234567890123456", u"1234.567.890.123.456"},
        {83, u"-123", u"-123"},
        {83, u"-1234", u"-1.234"},
        {83, u"-123456", u"-123.456"},
        {83, u"-1234567", u"-1.234.567"},
        {83, u"+123", u"+123"},
        {83, u"+1234", u"+1.234"},
        {83, u"+123456", u"+123.456"},
        {83, u"1234567,891", u"1.234.567,89"},
        {83, u".123", u"123"},
        {35, u"1234567,5", u"1 234 567,5"},
        {88, u"1234567,5", u"1'234'567.5"},
        {95, u"1234567,5", u"1,234,567.5"},
        {11, u"1234,5678", u"1.234,56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("country " + std::to_string(c.country) + ", amount " + show(c.amount));
        // The user's separators are the defaults, "." and ",", for all the countries here; the
        // differences between the echoes come from the country alone.
        vq::Session s = countrySession(c.country);
        const std::u16string got = vq::spellAmount(s, c.amount);
        const std::size_t lineEnd = got.find(u"\r\n");
        // Without this check a missing line break would make substr return the whole answer, and
        // the comparison would give a misleading message.
        ASSERT_NE(lineEnd, std::u16string::npos) << show(got);
        EXPECT_EQ(got.substr(0, lineEnd), c.echo) << show(got);
    }
}

// A sign in front is echoed as typed, but only the minus is spoken: "+1234" has the words of 1234.
// The unit goes by the size of the amount, so -1 takes the singular, "menos un euro".
TEST(AmountSpellerTest, SignedAmounts) {
    expectAmounts({
        {83, u'.', u',', u"+1234", u"+1.234\r\nmil doscientos treinta y cuatro euros, con cero céntimos"},
        {83, u'.', u',', u"+123456",
         u"+123.456\r\nciento veintitrés mil cuatrocientos cincuenta y seis euros, con cero céntimos"},
        {83, u'.', u',', u"-123456",
         u"-123.456\r\nmenos ciento veintitrés mil cuatrocientos cincuenta y seis euros, con cero céntimos"},
        {83, u'.', u',', u"-1", u"-1\r\nmenos un euro, con cero céntimos"},
    });
}

// Every separator typed must be followed by a group of exactly three digits. A wrong group refuses
// the amount instead of being mended, because "1234.56" may well be decimals typed with the other
// convention, and reading it as 123456 would change the sum.
TEST(AmountSpellerTest, MisplacedThousandSeparator) {
    struct Case {
        std::u16string amount;
        std::u16string expected;
    };
    // The faults are a group of four digits, a group of two in the middle, a last group of two,
    // and a separator with nothing after it. The echo is the integer part as it was typed, not
    // regrouped, and the decimals are left out: "1.2345,67" comes back as "1.2345".
    const std::vector<Case> cases = {
        {u"1.2345", u"1.2345\r\n(Misplaced Thousand separator)"},
        {u"1.2345,67", u"1.2345\r\n(Misplaced Thousand separator)"},
        {u"12.34.567", u"12.34.567\r\n(Misplaced Thousand separator)"},
        {u"1.234.5678", u"1.234.5678\r\n(Misplaced Thousand separator)"},
        {u"1234.56", u"1234.56\r\n(Misplaced Thousand separator)"},
        {u"1.", u"1.\r\n(Misplaced Thousand separator)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("amount " + show(c.amount));
        vq::Session s = countrySession(83);
        // A text the program would not write itself, so that clearing the line shows up as clearly
        // as putting a note in it.
        s.statusText = u"left from before";
        const std::u16string got = vq::spellAmount(s, c.amount);
        EXPECT_EQ(got, c.expected) << show(got);
        EXPECT_EQ(s.statusText, u"left from before") << "a refused amount leaves the status line alone";
    }
}

// A character that cannot stand in a number gives another message than a wrong group does, and the
// answer quotes the place where reading stopped in place of the echo.
TEST(AmountSpellerTest, NotANumberInThisLanguage) {
    struct Case {
        int country;
        std::u16string amount;
        std::u16string expected;
    };
    // The quotation runs from the first character that does not fit to the end of the integer
    // part: "12a4" gives "a4", and "12a4,50" gives the same because its decimals have been split
    // off already. A minus is accepted only in front, so "1-2" stops at "-2".
    const std::vector<Case> cases = {
        {83, u"12a4", u"\"a4\"\r\n(is not a valid number in this language)"},
        {83, u"12a4,50", u"\"a4\"\r\n(is not a valid number in this language)"},
        {83, u"abc", u"\"abc\"\r\n(is not a valid number in this language)"},
        {83, u"1-2", u"\"-2\"\r\n(is not a valid number in this language)"},
        {83, u"1234x", u"\"x\"\r\n(is not a valid number in this language)"},
        {20, u"9z.50", u"\"z\"\r\n(is not a valid number in this language)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("country " + std::to_string(c.country) + ", amount " + show(c.amount));
        // The Chinese case is typed with "," between thousands and "." before the decimals. Only
        // so does ".50" split off from "9z.50" and leave "z" to be quoted.
        vq::Session s = countrySession(c.country, c.country == 20 ? u',' : u'.', c.country == 20 ? u'.' : u',');
        s.statusText = u"left from before";
        const std::u16string got = vq::spellAmount(s, c.amount);
        EXPECT_EQ(got, c.expected) << show(got);
        EXPECT_EQ(s.statusText, u"left from before");
    }
}

// An amount that could be spelled sets the status line either to the note or to nothing, so an old
// text never stays behind. What is compared is the user's thousand separator with that of the
// country.
TEST(AmountSpellerTest, StatusLineComparesTheThousandSeparators) {
    // Written out in full, with its leading space, so that a change of wording in the program
    // shows here.
    const std::u16string note = u" *** Note the differences between your input and the output format.";
    struct Case {
        int country;
        char16_t thousand;
        char16_t decimal;
        std::u16string amount;
        std::u16string expected;
        std::u16string status;
    };
    // The settings are compared and not the text typed: the last case has the note for "1", which
    // contains no separator, because the user's "." differs from the space of the Russian format.
    // In the same way "2000000" for France has the note when the user's separator is "." and none
    // when it is a space.
    const std::vector<Case> cases = {
        {83, u'.', u',', u"5", u"5\r\ncinco euros, con cero céntimos", u""},
        {83, u',', u'.', u"1,234.5", u"1.234,5\r\nmil doscientos treinta y cuatro euros, con cincuenta céntimos", note},
        {35, u'.', u',', u"2000000", u"2 000 000\r\ndeux millions d'euros et zéro centime", note},
        {35, u' ', u',', u"2 000 000", u"2 000 000\r\ndeux millions d'euros et zéro centime", u""},
        // The decimal separators differ here but the thousand separators agree: no note.
        {88, u'\'', u',', u"1'234,5", u"1'234.5\r\nmille deux cent trente-quatre francs et cinquante centimes", u""},
        {95, u',', u'.', u"1,234", u"1,234\r\none thousand two hundred thirty-four dollars and zero cents", u""},
        {95, u',', u'.', u"1,234.56", u"1,234.56\r\none thousand two hundred thirty-four dollars and fifty-six cents",
         u""},
        {88, u'.', u',', u"1234,5", u"1'234.5\r\nmille deux cent trente-quatre francs et cinquante centimes", note},
        {55, u'\'', u'.', u"1'234.5", u"1'234.5\r\neintausendzweihundertvierunddreißig Franken und fünfzig Rappen",
         u""},
        {20, u',', u'.', u"5.20", u"5.20\r\n伍元貳角整", u""},
        {74, u'.', u',', u"1", u"1\r\nоди\u0301н рубль и ноль копеек", note},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("country " + std::to_string(c.country) + ", amount " + show(c.amount));
        vq::Session s = countrySession(c.country, c.thousand, c.decimal);
        // Cases that expect an empty status depend on this: the call has to clear the old text,
        // and not merely refrain from adding a note.
        s.statusText = u"left from before";
        const std::u16string got = vq::spellAmount(s, c.amount);
        EXPECT_EQ(got, c.expected) << show(got);
        EXPECT_EQ(s.statusText, c.status) << show(s.statusText);
    }
}

// Taking only the digits before the exponent would make "1e6" a single euro, where the value gives
// "un millón de euros" with its joining word. For Russia "1e1" needs the form used after ten and
// not the one after one. The echo keeps the exponent as it was typed and groups nothing.
TEST(AmountSpellerTest, UnitAndJoiningWordFollowTheSpelledValue) {
    // An exponent is read as the number it stands for: the words, the joining word and the unit
    // word all agree with that value, not with the digits before the exponent.
    expectAmounts({
        {83, u'.', u',', u"1e6", u"1e6\r\nun millón de euros, con cero céntimos"},
        {83, u'.', u',', u"-1e6", u"-1e6\r\nmenos un millón de euros, con cero céntimos"},
        {83, u'.', u',', u"2e0", u"2e0\r\ndos euros, con cero céntimos"},
        {35, u'.', u',', u"2e6", u"2e6\r\ndeux millions d'euros et zéro centime"},
        {48, u'.', u',', u"3e6", u"3e6\r\ntre milioni di euro e zero centesimi"},
        {74, u'.', u',', u"1e1", u"1e1\r\nде\u0301сять рубле\u0301й и ноль копеек"},
        {74, u'.', u',', u"2e0", u"2e0\r\nдва рубля\u0301 и ноль копеек"},
    });
}

TEST(AmountSpellerTest, ChineseYuanJiaoFen) {
    // "5.5" means five jiao, the same as 5.50. "10,005.019" is cut to 01 before it is spelled, and
    // the empty jiao place is spoken as 零 ahead of the one fen. With nothing before the decimals,
    // as in 0.05, that extra 零 is left out, since 零元 has just been said.
    expectAmounts({
        {20, u',', u'.', u"5.20", u"5.20\r\n伍元貳角整"},
        {20, u',', u'.', u"0.05", u"0.05\r\n零元伍分"},
        {20, u',', u'.', u"5.25", u"5.25\r\n伍元貳角伍分"},
        {20, u',', u'.', u"5", u"5\r\n伍元整"},
        {20, u',', u'.', u"5.5", u"5.5\r\n伍元伍角整"},
        {20, u',', u'.', u"5.00", u"5.00\r\n伍元整"},
        {20, u',', u'.', u"1", u"1\r\n壹元整"},
        {20, u',', u'.', u"1234.56", u"1,234.56\r\n壹仟貳佰叄拾肆元伍角陸分"},
        {20, u',', u'.', u"10,005.019", u"10,005.01\r\n壹万零伍元零壹分"},
    });
}

TEST(AmountSpellerTest, RussianRubleAndKopeckForms) {
    // Eleven is here beside 1 and 21 because it ends in the same digit but takes the plural. Zero
    // takes the plural too, and it is spoken on both sides, so "0" still names rubles and kopecks.
    // The minus word begins with a capital and does not change the form of the noun.
    expectAmounts({
        {74, u'.', u',', u"0", u"0\r\nноль рубле\u0301й и ноль копеек"},
        {74, u'.', u',', u"1", u"1\r\nоди\u0301н рубль и ноль копеек"},
        {74, u'.', u',', u"2", u"2\r\nдва рубля\u0301 и ноль копеек"},
        {74, u'.', u',', u"5", u"5\r\nпять рубле\u0301й и ноль копеек"},
        {74, u'.', u',', u"11", u"11\r\nоди\u0301ннадцать рубле\u0301й и ноль копеек"},
        {74, u'.', u',', u"21", u"21\r\nдва\u0301дцать оди\u0301н рубль и ноль копеек"},
        {74, u'.', u',', u"22", u"22\r\nдва\u0301дцать два рубля\u0301 и ноль копеек"},
        {74, u'.', u',', u"-5", u"-5\r\nМинус пять рубле\u0301й и ноль копеек"},
        {74, u'.', u',', u"0,01", u"0,01\r\nноль рубле\u0301й и одна\u0301 копейка"},
        {74, u'.', u',', u"0,02", u"0,02\r\nноль рубле\u0301й и две копейки"},
        {74, u'.', u',', u"0,05", u"0,05\r\nноль рубле\u0301й и пять копеек"},
        {74, u'.', u',', u"0,11", u"0,11\r\nноль рубле\u0301й и оди\u0301ннадцать копеек"},
        {74, u'.', u',', u"0,21", u"0,21\r\nноль рубле\u0301й и два\u0301дцать одна\u0301 копейка"},
    });
}

// The two Japanese entries share a currency and its separators but join their parts differently:
// romaji puts spaces between the words and a comma before the sen, while in kanji the parts follow
// each other without a break.
TEST(AmountSpellerTest, JapaneseRomajiAndKanji) {
    // One decimal counts tenths here as well, so ".5" is fifty sen in both scripts. An amount
    // without decimals still names the sen, as "rei sen" or 〇銭. A million is a hundred times ten
    // thousand in Japanese, hence "hyaku man" and 百万, while the echo stays in groups of three.
    expectAmounts({
        {51, u',', u'.', u"1234.5", u"1,234.5\r\nsen ni hyaku san zyuu yon yen, go zyuu sen"},
        {51, u',', u'.', u"1.01", u"1.01\r\niti yen, iti sen"},
        {51, u',', u'.', u"1000000", u"1,000,000\r\nhyaku man yen, rei sen"},
        {52, u',', u'.', u"1234.5", u"1,234.5\r\n千弐百参拾四圓五拾銭"},
        {52, u',', u'.', u"1", u"1\r\n壱圓〇銭"},
        {52, u',', u'.', u"1000000", u"1,000,000\r\n百万圓〇銭"},
    });
}

// Neither country fits the plain choice of singular for one and plural for the rest: Hindi also
// takes the singular for zero, and Serbian has a further form for numbers such as 2 and 22.
TEST(AmountSpellerTest, IndiaAndSerbia) {
    // For India the words count in lakhs, 123456 being one lakh and twenty-three thousand, but the
    // echo is still grouped by threes as "123,456". In Serbian the para has three forms, as 1
    // пара, 2 паре and 5 пара show, with the first and the last spelled alike. The whole 5000
    // dinars and the 2 para of the last case each choose their form by their own count.
    expectAmounts({
        {46, u',', u'.', u"123456.78", u"123,456.78\r\nएक लाख तेईस हज़ार चार सौ छप्पन रुपये, अठहत्तर पैसे"},
        {46, u',', u'.', u"1.01", u"1.01\r\nएक रुपया, एक पैसा"},
        {46, u',', u'.', u"0", u"0\r\nशून्य रुपया, शून्य पैसा"},
        {79, u'.', u',', u"2.022,05", u"2.022,05\r\nдве хиљаде двадесет и два динара и пет пара"},
        {79, u'.', u',', u"1", u"1\r\nједан динар и нула пара"},
        {79, u'.', u',', u"5000,02", u"5.000,02\r\nпет хиљада динара и две паре"},
    });
}

// The gender reaches only the number word that counts the unit itself: Haiti has "vingt et une
// gourdes" for 21 but "vingt et un mille gourdes" for 21.000, where 21 counts the thousands.
// Sweden shows the same in "ett tusen en kronor". Two genders meet in one amount in "1,01" for
// Norway, "en krone og ett øre", so the speller has to change the gender between the two parts.
TEST(AmountSpellerTest, UnitAndSubunitGenders) {
    // Haiti, San Marino and Sao Tome and Principe count their units in the Feminine, the others in
    // the Masculine. Russia and Serbia count their subunits in the Feminine, Norway and Sweden in
    // the Neuter, the others in the Masculine.
    expectAmounts({
        {43, u'.', u',', u"1", u"1\r\nune gourde et zéro centime"},
        {43, u'.', u',', u"21,01", u"21,01\r\nvingt et une gourdes et un centime"},
        {43, u'.', u',', u"1001", u"1 001\r\nmille une gourdes et zéro centime"},
        {43, u'.', u',', u"21.000", u"21 000\r\nvingt et un mille gourdes et zéro centime"},
        {74, u'.', u',', u"1,21", u"1,21\r\nоди\u0301н рубль и два\u0301дцать одна\u0301 копейка"},
        {79, u'.', u',', u"21,22", u"21,22\r\nдвадесет и један динар и двадесет и две паре"},
        {79, u'.', u',', u"2,21", u"2,21\r\nдва динара и двадесет и једна пара"},
        {67, u'.', u',', u"1,01", u"1,01\r\nen krone og ett øre"},
        {87, u'.', u',', u"1,01", u"1,01\r\nen krona och ett öre"},
        {87, u'.', u',', u"1.001,21", u"1.001,21\r\nett tusen en kronor och tjugoett öre"},
        {44, u'.', u',', u"1", u"1\r\nun lempira, con cero centavos"},
        {44, u'.', u',', u"0", u"0\r\ncero lempiras, con cero centavos"},
        {44, u'.', u',', u"-1", u"-1\r\nmenos un lempira, con cero centavos"},
        {44, u'.', u',', u"2", u"2\r\ndos lempiras, con cero centavos"},
        {44, u'.', u',', u"21,21", u"21,21\r\nveintiún lempiras, con veintiún centavos"},
        {44, u'.', u',', u"201,01", u"201,01\r\ndoscientos un lempiras, con un centavo"},
        {44, u'.', u',', u"1.000.000", u"1.000.000\r\nun millón de lempiras, con cero centavos"},
        {76, u'.', u',', u"1,01", u"1,01\r\nuna lira e un centesimo"},
        {76, u'.', u',', u"21,21", u"21,21\r\nventuna lire e ventun centesimi"},
        {76, u'.', u',', u"2.000.000", u"2.000.000\r\ndue milioni di lire e zero centesimi"},
        {77, u'.', u',', u"202,02", u"202,02\r\nduzentas e duas dobras e dois cêntimos"},
        {83, u'.', u',', u"201,01", u"201,01\r\ndoscientos un euros, con un céntimo"},
    });
}

TEST(AmountSpellerTest, LeavesTheSubunitGenderCurrent) {
    // Whatever gender was current before, the units are spelled in the country's unit gender and
    // the subunit gender stays current afterwards.
    for (int country = 0; country < vq::kCountryCount; ++country) {
        SCOPED_TRACE("country " + std::to_string(country));
        vq::Session s = countrySession(country);
        // Only Norway and Sweden count their subunits in the Neuter, so for the other 97 countries
        // the call has to change this value to pass.
        s.currentGender = Gender::Neuter;
        vq::spellAmount(s, u"1");
        EXPECT_EQ(s.currentGender, vq::buildCountry(country).subunitGender);
        // A refused amount leaves it too.
        s.currentGender = Gender::Neuter;
        // The x makes the integer part unreadable, so the call returns a refusal and spells
        // neither part; the gender must have been set all the same.
        const std::u16string refused = vq::spellAmount(s, u"1x");
        // A refusal puts its message in brackets on the second line, so this confirms that the
        // amount was refused before the gender is looked at.
        EXPECT_NE(refused.find(u"\r\n("), std::u16string::npos);
        EXPECT_EQ(s.currentGender, vq::buildCountry(country).subunitGender);
    }
    // The words are checked here as well: the Neuter set beforehand must not reach the units,
    // which are spelled in the Masculine of the country's record.
    vq::Session spain = countrySession(83);
    spain.currentGender = Gender::Neuter;
    EXPECT_EQ(vq::spellAmount(spain, u"1,01"), u"1,01\r\nun euro, con un céntimo");
    vq::Session honduras = countrySession(44);
    honduras.currentGender = Gender::Neuter;
    EXPECT_EQ(vq::spellAmount(honduras, u"1,01"), u"1,01\r\nun lempira, con un centavo");
    EXPECT_EQ(honduras.currentGender, M);
}

// The country's record holds two forms for each word while Russian needs three. The ruble row has
// the forms for 2 and for 5 and lacks рубль; the kopeck row has the forms for 1 and for 5 and
// lacks копейки. unitWord and subunitWord have to supply the third form themselves, so a change to
// the Russian row does not reach all the words that are spoken.
TEST(AmountWordsTest, RubleAndKopeckAgreeWithTheCount) {
    const vq::Country russia = vq::buildCountry(74);
    const std::u16string_view one = u" рубль", few = u" рубля\u0301", many = u" рубле\u0301й";
    const std::u16string_view kOne = u" копейка", kFew = u" копейки", kMany = u" копеек";
    struct Case {
        std::int64_t count;
        std::u16string_view ruble;
        std::u16string_view kopeck;
    };
    // The last two digits decide: 11 to 14 take the form of 5, and after that a final 1 takes the
    // first form, a final 2 to 4 the second, and the rest the third. So 21 and 101 go with 1, 122
    // goes with 2, and 111 and 112 go with 5. For a negative count the size alone matters, and -5
    // goes with 5.
    const std::vector<Case> cases = {
        {0, many, kMany},   {1, one, kOne},     {2, few, kFew},    {3, few, kFew},         {4, few, kFew},
        {5, many, kMany},   {10, many, kMany},  {11, many, kMany}, {12, many, kMany},      {14, many, kMany},
        {21, one, kOne},    {22, few, kFew},    {24, few, kFew},   {25, many, kMany},      {101, one, kOne},
        {111, many, kMany}, {112, many, kMany}, {122, few, kFew},  {1000000, many, kMany}, {-5, many, kMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        // The result includes the leading space and, in two of the ruble forms, the stress mark
        // U+0301 as a code unit of its own after the vowel, so a form without either would not
        // compare equal.
        EXPECT_EQ(vq::unitWord(russia, c.count), c.ruble) << show(vq::unitWord(russia, c.count));
        EXPECT_EQ(vq::subunitWord(russia, c.count), c.kopeck) << show(vq::subunitWord(russia, c.count));
    }
}

// Tests the fraction by itself, without an integer part or a unit. It takes the decimals as text,
// because "05" and "5" would be the same as numbers while the place of a digit tells jiao from
// fen.
TEST(AmountWordsTest, ChineseJiaoAndFen) {
    vq::Session s = countrySession(20, u',', u'.');
    struct Case {
        std::u16string_view count;
        std::u16string_view expected;
    };
    // "25" is two jiao and five fen, and "20" has no fen and closes with 整. "05" gives only 伍分
    // here: the 零 heard in 5.05 is not part of this result and is added only when an integer part
    // other than zero precedes it. A character that is not a digit voids the whole count, so "x5"
    // gives 整 and not five fen, and an empty count does the same.
    const std::vector<Case> cases = {
        {u"0", u"整"},      {u"00", u"整"},       {u"05", u"伍分"},     {u"01", u"壹分"}, {u"20", u"貳角整"},
        {u"10", u"壹角整"}, {u"25", u"貳角伍分"}, {u"99", u"玖角玖分"}, {u"x5", u"整"},   {u"", u"整"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + show(c.count));
        const std::u16string got = vq::spellChineseFraction(s, c.count);
        EXPECT_EQ(got, c.expected) << show(got);
    }
}

// The corrected amount words: the plural by the amount's size (zero takes the plural except in
// French, Hindi and Brazilian Portuguese), the minus of an amount below one unit, " d'" before a
// vowel in French and Catalan, the Chinese 零 after 元, the Serbian forms by the last two digits
// and the corrected unit words of the country list.
TEST(AmountSpellerTest, CorrectedAmountWords) {
    // The minus is spoken only when something is left to be negative: "-0.50" gives "minus zero
    // dollars and fifty cents", while "-0" and "-0.00" keep the sign in the echo and lose it in
    // the words. Zero shows the split between languages that share roots: Brazil has "zero real"
    // and Portugal "zero euros". In 1.001 for Sao Tome the Feminine reaches the last word, "mil e
    // uma dobras", though the noun is plural by the size of the amount.
    expectAmounts({
        {95, u',', u'.', u"0", u"0\r\nzero dollars and zero cents"},
        {95, u',', u'.', u"-5", u"-5\r\nminus five dollars and zero cents"},
        {95, u',', u'.', u"-1", u"-1\r\nminus one dollar and zero cents"},
        {95, u',', u'.', u"-0.50", u"-0.50\r\nminus zero dollars and fifty cents"},
        {95, u',', u'.', u"-0.01", u"-0.01\r\nminus zero dollars and one cent"},
        {95, u',', u'.', u"-0", u"-0\r\nzero dollars and zero cents"},
        {95, u',', u'.', u"-0.00", u"-0.00\r\nzero dollars and zero cents"},
        {83, u'.', u',', u"-0,05", u"-0,05\r\nmenos cero euros, con cinco céntimos"},
        {3, u'.', u',', u"-0,5", u"-0,5\r\nmenos cero pesos, con cincuenta centavos"},
        {49, u'.', u',', u"0", u"0\r\nzéro franc et zéro centime"},
        {35, u'.', u',', u"0", u"0\r\nzéro euro et zéro centime"},
        {12, u'.', u',', u"0", u"0\r\nzero real e zero centavo"},
        {72, u'.', u',', u"0", u"0\r\nzero euros e zero centavos"},
        {46, u',', u'.', u"0.50", u"0.50\r\nशून्य रुपया, पचास पैसे"},
        {46, u',', u'.', u"2", u"2\r\nदो रुपये, शून्य पैसा"},
        {46, u',', u'.', u"1.01", u"1.01\r\nएक रुपया, एक पैसा"},
        {8, u'.', u',', u"-0,50", u"-0,50\r\nminus nul euro en vijftig cent"},
        // Elision before a vowel or h; "de" before a consonant.
        {56, u'.', u',', u"1.000.000", u"1 000 000\r\nun million d'euros et zéro centime"},
        {35, u'.', u',', u"-2.000.000", u"-2 000 000\r\nmoins deux millions d'euros et zéro centime"},
        {43, u'.', u',', u"1.000.000", u"1 000 000\r\nun million de gourdes et zéro centime"},
        {0, u'.', u',', u"2.000.000", u"2.000.000\r\ndos milions d'euros i zero cents"},
        {0, u'.', u',', u"-1.000.000", u"-1.000.000\r\nmenys un milió d'euros i zero cents"},
        {10, u'.', u',', u"3.000.000", u"3 000 000\r\ntrois millions de francs et zéro centime"},
        // Chinese: a skipped jiao is said before the fen.
        {20, u',', u'.', u"5.05", u"5.05\r\n伍元零伍分"},
        {20, u',', u'.', u"16409.02", u"16,409.02\r\n壹万陸仟肆佰零玖元零貳分"},
        {20, u',', u'.', u"0.05", u"0.05\r\n零元伍分"},
        {20, u',', u'.', u"5.25", u"5.25\r\n伍元貳角伍分"},
        {20, u',', u'.', u"10.50", u"10.50\r\n壹拾元伍角整"},
        {20, u',', u'.', u"-0.50", u"-0.50\r\n負零元伍角整"},
        {52, u',', u'.', u"-0.50", u"-0.50\r\nマイナス〇圓五拾銭"},
        // Serbian dinar and para, Russian ruble and kopeck.
        {79, u'.', u',', u"0", u"0\r\nнула динара и нула пара"},
        {79, u'.', u',', u"21", u"21\r\nдвадесет и један динар и нула пара"},
        {79, u'.', u',', u"2,02", u"2,02\r\nдва динара и две паре"},
        {79, u'.', u',', u"11,11", u"11,11\r\nједанаест динара и једанаест пара"},
        {79, u'.', u',', u"-21,22", u"-21,22\r\nМинус двадесет и један динар и двадесет и две паре"},
        {74, u'.', u',', u"0", u"0\r\nноль рубле\u0301й и ноль копеек"},
        {74, u'.', u',', u"-2,01", u"-2,01\r\nМинус два рубля\u0301 и одна\u0301 копейка"},
        // Corrected unit and subunit words.
        {1, u'.', u',', u"2", u"2\r\ndois kwanzas e zero lwei"},
        {5, u'.', u',', u"1,01", u"1,01\r\nein Euro und ein Cent"},
        {37, u'.', u',', u"1.000.000", u"1.000.000\r\neine Million Euro und null Cent"},
        {11, u'.', u',', u"5,5", u"5,5\r\ncinco bolivianos, con cincuenta centavos"},
        {23, u'.', u',', u"2", u"2\r\ndeux zaïres et zéro centime"},
        {26, u'.', u',', u"2,02", u"2,02\r\nto kroner og to øre"},
        {34, u'.', u',', u"1,01", u"1,01\r\nyksi euro, yksi sentti"},
        {34, u'.', u',', u"2,02", u"2,02\r\nkaksi euroa, kaksi senttiä"},
        {41, u'.', u',', u"2,02", u"2,02\r\ndois francos e dois cêntimos"},
        {41, u'.', u',', u"1,01", u"1,01\r\num franco e um cêntimo"},
        {55, u'.', u',', u"2,02", u"2.02\r\nzwei Franken und zwei Rappen"},
        {61, u'.', u',', u"2", u"2\r\ndois meticais e zero centavos"},
        {76, u'.', u',', u"1,01", u"1,01\r\nuna lira e un centesimo"},
        {87, u'.', u',', u"2,02", u"2,02\r\ntvå kronor och två öre"},
        {94, u',', u'.', u"1.01", u"1.01\r\none pound sterling and one new penny"},
        {94, u',', u'.', u"2.02", u"2.02\r\ntwo pounds sterling and two new pence"},
        {77, u'.', u',', u"200.000", u"200.000\r\nduzentas mil dobras e zero cêntimos"},
        {77, u'.', u',', u"1.001", u"1.001\r\nmil e uma dobras e zero cêntimos"},
        {44, u'.', u',', u"200.000", u"200.000\r\ndoscientos mil lempiras, con cero centavos"},
        {45, u'.', u',', u"1.000.000", u"1.000.000\r\negymillió forint, null fillér"},
    });
}

// Repeats a few entries of the full table by name, so that a slip made both in the program and in
// the long list of expected rows would still be seen for these.
TEST(CountryTableTest, CorrectedNamesAndSymbols) {
    EXPECT_EQ(vq::countryName(31), u"El Salvador");
    EXPECT_EQ(vq::countryName(86), u"St. Vincent and Grenadines");
    EXPECT_EQ(vq::buildCountry(56).symbol.view(), u"EUR");
    EXPECT_EQ(vq::buildCountry(70).symbol.view(), u"S/");
    // The amounts above are spelled from two decimals, which fits a unit of exactly 100 subunits,
    // so a row with another number would not agree with the way its decimals are read.
    for (int country = 0; country < vq::kCountryCount; ++country)
        EXPECT_EQ(vq::buildCountry(country).subunitsPerUnit, 100);
}
