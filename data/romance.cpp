// Word tables of Catalan, French, Italian, Portuguese (Br), Portuguese (Pt) and Spanish.
//
// Each language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/sources.h"

namespace vq::data {

namespace {

// Catalan
constexpr SourceRow kCatalanUnits[] = {
    {1, {u" una", u" un", u""}},
    {2, {u" dues", u" dos", u""}},
    {3, {u" tres", u"", u""}},
    {4, {u" quatre", u"", u""}},
    {5, {u" cinc", u"", u""}},
    {6, {u" sis", u"", u""}},
    {7, {u" set", u"", u""}},
    {8, {u" vuit", u"", u""}},
    {9, {u" nou", u"", u""}},
    {10, {u" deu", u"", u""}},
    {11, {u" onze", u"", u""}},
    {12, {u" dotze", u"", u""}},
    {13, {u" tretze", u"", u""}},
    {14, {u" catorze", u"", u""}},
    {15, {u" quinze", u"", u""}},
    {16, {u" setze", u"", u""}},
    {17, {u" dèsset", u"", u""}},
    {18, {u" divuit", u"", u""}},
    {19, {u" dènou", u"", u""}},
    {20, {u" vint", u"", u""}},
    {30, {u" trenta", u"", u""}},
    {40, {u" quaranta", u"", u""}},
    {50, {u" cinquanta", u"", u""}},
    {60, {u" seixanta", u"", u""}},
    {70, {u" setanta", u"", u""}},
    {80, {u" vuitanta", u"", u""}},
    {90, {u" noranta", u"", u""}},
};
// The prefix includes its own connector, so these strings end in a hyphen and not in a space: 45
// is quaranta- with cinc, quaranta-cinc. The twenties alone add an i: 21 is vint-i-un, while 31 is
// trenta-un. No number from 21 to 99 departs from this pattern here, which is why Catalan has no
// whole-number rows.
constexpr DecadeRule kCatalanDecades[] = {
    {2, u" vint-i-", u""},
    {3, u" trenta-", u""},
    {4, u" quaranta-", u""},
    {5, u" cinquanta-", u""},
    {6, u" seixanta-", u""},
    {7, u" setanta-", u""},
    {8, u" vuitanta-", u""},
    {9, u" noranta-", u""},
};
// From 200 on, the first cell is the feminine form in -centes and the second the masculine in
// -cents, so 300 is tres-centes or tres-cents. The word for 100 does not inflect and is repeated
// in its cells. The key is the hundreds digit, not the value: key 3 means 300.
constexpr SourceRow kCatalanHundreds[] = {
    {1, {u" cent", u" cent", u" cent"}},
    {2, {u" dos-centes", u" dos-cents", u""}},
    {3, {u" tres-centes", u" tres-cents", u""}},
    {4, {u" quatre-centes", u" quatre-cents", u""}},
    {5, {u" cinc-centes", u" cinc-cents", u""}},
    {6, {u" sis-centes", u" sis-cents", u""}},
    {7, {u" set-centes", u" set-cents", u""}},
    {8, {u" vuit-centes", u" vuit-cents", u""}},
    {9, {u" nou-centes", u" nou-cents", u""}},
};
// Only the digit 1 is listed, since kCatalanSource takes the joined forms of the other digits from
// the plain hundreds. Before a lower number cent keeps its spelling, as in 105, cent cinc.
constexpr SourceRow kCatalanHundredsJoined[] = {
    {1, {u" cent", u" cent", u""}},
};
// The key counts groups of three digits, so key n stands for 10 to the power 3n: 1 is a thousand,
// 2 a million, 4 a million millions. Key 0 is the bare one and needs gender. Key 1 has no un in
// front, because 1000 is mil and not un mil, whereas un milió and un bilió do carry it.
constexpr SourceRow kCatalanScaleSingular[] = {
    {0, {u" una", u" un", u""}},
    {1, {u" mil", u"", u""}},
    {2, {u" un milió", u"", u""}},
    {3, {u" mil milions", u"", u""}},
    {4, {u" un bilió", u"", u""}},
};

// French
constexpr SourceRow kFrenchUnits[] = {
    {1, {u" une", u" un", u""}},
    {2, {u" deux", u"", u""}},
    {3, {u" trois", u"", u""}},
    {4, {u" quatre", u"", u""}},
    {5, {u" cinq", u"", u""}},
    {6, {u" six", u"", u""}},
    {7, {u" sept", u"", u""}},
    {8, {u" huit", u"", u""}},
    {9, {u" neuf", u"", u""}},
    {10, {u" dix", u"", u""}},
    {11, {u" onze", u"", u""}},
    {12, {u" douze", u"", u""}},
    {13, {u" treize", u"", u""}},
    {14, {u" quatorze", u"", u""}},
    {15, {u" quinze", u"", u""}},
    {16, {u" seize", u"", u""}},
    {17, {u" dix-sept", u"", u""}},
    {18, {u" dix-huit", u"", u""}},
    {19, {u" dix-neuf", u"", u""}},
    {20, {u" vingt", u"", u""}},
    {30, {u" trente", u"", u""}},
    {40, {u" quarante", u"", u""}},
    {50, {u" cinquante", u"", u""}},
    {60, {u" soixante", u"", u""}},
    {70, {u" soixante-dix", u"", u""}},
    {80, {u" quatre-vingts", u"", u""}},
    {90, {u" quatre-vingt-dix", u"", u""}},
};
// The prefixes for 7 and 9 already contain the ten, because French counts these decades on from 60
// and 80: 77 is soixante-dix- with sept, 98 is quatre-vingt-dix- with huit. The prefix for 8 drops
// the final s that 80 has on its own, so 80 is quatre-vingts but 83 is quatre-vingt-trois.
constexpr DecadeRule kFrenchDecades[] = {
    {2, u" vingt-", u""},
    {3, u" trente-", u""},
    {4, u" quarante-", u""},
    {5, u" cinquante-", u""},
    {6, u" soixante-", u""},
    {7, u" soixante-dix-", u""},
    {8, u" quatre-vingt-", u""},
    {9, u" quatre-vingt-dix-", u""},
};
// These rows replace what the decade prefixes would build. 21 to 61 take et in place of the
// hyphen, and 71 to 76 and 91 to 96 use the words for 11 to 16: the prefix alone would turn 72
// into soixante-dix-deux. 77 to 79 and 97 to 99 need no row, since dix-sept, dix-huit and dix-neuf
// fit the prefix. 81 is also left to the rule because it takes no et: quatre-vingt-un.
constexpr SourceRow kFrenchUnitsWhole[] = {
    {21, {u" vingt et une", u" vingt et un", u""}},
    {31, {u" trente et une", u" trente et un", u""}},
    {41, {u" quarante et une", u" quarante et un", u""}},
    {51, {u" cinquante et une", u" cinquante et un", u""}},
    {61, {u" soixante et une", u" soixante et un", u""}},
    {71, {u" soixante et onze", u"", u""}},
    {72, {u" soixante-douze", u"", u""}},
    {73, {u" soixante-treize", u"", u""}},
    {74, {u" soixante-quatorze", u"", u""}},
    {75, {u" soixante-quinze", u"", u""}},
    {76, {u" soixante-seize", u"", u""}},
    {91, {u" quatre-vingt-onze", u"", u""}},
    {92, {u" quatre-vingt-douze", u"", u""}},
    {93, {u" quatre-vingt-treize", u"", u""}},
    {94, {u" quatre-vingt-quatorze", u"", u""}},
    {95, {u" quatre-vingt-quinze", u"", u""}},
    {96, {u" quatre-vingt-seize", u"", u""}},
};
// These are the forms for a round hundred with nothing after it, so 200 to 900 carry the plural s:
// 200 is deux cents. Hundreds do not vary by gender in French, unlike in the Iberian tables of
// this file.
constexpr SourceRow kFrenchHundreds[] = {
    {1, {u" cent", u"", u""}},
    {2, {u" deux cents", u"", u""}},
    {3, {u" trois cents", u"", u""}},
    {4, {u" quatre cents", u"", u""}},
    {5, {u" cinq cents", u"", u""}},
    {6, {u" six cents", u"", u""}},
    {7, {u" sept cents", u"", u""}},
    {8, {u" huit cents", u"", u""}},
    {9, {u" neuf cents", u"", u""}},
};
// The plural s disappears once a lower number follows: 200 is deux cents but 205 is deux cent
// cinq. Dropping a letter is neither a copy of the plain form nor an added suffix, so
// kFrenchSource uses JoinedRule::Listed and every digit from 1 to 9 has its own row. A spelling
// change in kFrenchHundreds has to be repeated here.
constexpr SourceRow kFrenchHundredsJoined[] = {
    {1, {u" cent", u"", u""}},
    {2, {u" deux cent", u"", u""}},
    {3, {u" trois cent", u"", u""}},
    {4, {u" quatre cent", u"", u""}},
    {5, {u" cinq cent", u"", u""}},
    {6, {u" six cent", u"", u""}},
    {7, {u" sept cent", u"", u""}},
    {8, {u" huit cent", u"", u""}},
    {9, {u" neuf cent", u"", u""}},
};
// mille stands without un, while million, milliard and billion take it. French uses the long
// scale, so billion at key 4 is 10 to the power 12, and 10 to the power 9 has its own noun,
// milliard.
constexpr SourceRow kFrenchScaleSingular[] = {
    {0, {u" une", u" un", u""}},
    {1, {u" mille", u"", u""}},
    {2, {u" un million", u"", u""}},
    {3, {u" un milliard", u"", u""}},
    {4, {u" un billion", u"", u""}},
};

// Italian
constexpr SourceRow kItalianUnits[] = {
    {1, {u" una", u" uno", u" uno"}},
    {2, {u" due", u"", u""}},
    {3, {u" tre", u"", u""}},
    {4, {u" quattro", u"", u""}},
    {5, {u" cinque", u"", u""}},
    {6, {u" sei", u"", u""}},
    {7, {u" sette", u"", u""}},
    {8, {u" otto", u"", u""}},
    {9, {u" nove", u"", u""}},
    {10, {u" dieci", u"", u""}},
    {11, {u" undici", u"", u""}},
    {12, {u" dodici", u"", u""}},
    {13, {u" tredici", u"", u""}},
    {14, {u" quattordici", u"", u""}},
    {15, {u" quindici", u"", u""}},
    {16, {u" sedici", u"", u""}},
    {17, {u" diciassette", u"", u""}},
    {18, {u" diciotto", u"", u""}},
    {19, {u" diciannove", u"", u""}},
    {20, {u" venti", u"", u""}},
    {30, {u" trenta", u"", u""}},
    {40, {u" quaranta", u"", u""}},
    {50, {u" cinquanta", u"", u""}},
    {60, {u" sessanta", u"", u""}},
    {70, {u" settanta", u"", u""}},
    {80, {u" ottanta", u"", u""}},
    {90, {u" novanta", u"", u""}},
};
// Italian writes tens and units as one word, so the prefixes end in a letter with no space or
// hyphen: 25 is venti with cinque, venticinque. A trailing space added here would split each
// compound built from the rule.
constexpr DecadeRule kItalianDecades[] = {
    {2, u" venti", u""},
    {3, u" trenta", u""},
    {4, u" quaranta", u""},
    {5, u" cinquanta", u""},
    {6, u" sessanta", u""},
    {7, u" settanta", u""},
    {8, u" ottanta", u""},
    {9, u" novanta", u""},
};
// The tens lose their last vowel before uno and otto, which a fixed prefix cannot express: venti
// with otto would give ventiotto, but 28 is ventotto. Each decade therefore has two rows, one
// ending in 1 and one in 8. The rows ending in 1 also spell out three forms, as in ventuna, ventun
// and ventuno.
constexpr SourceRow kItalianUnitsWhole[] = {
    {21, {u" ventuna", u" ventun", u" ventuno"}},
    {28, {u" ventotto", u"", u""}},
    {31, {u" trentuna", u" trentun", u" trentuno"}},
    {38, {u" trentotto", u"", u""}},
    {41, {u" quarantuna", u" quarantun", u" quarantuno"}},
    {48, {u" quarantotto", u"", u""}},
    {51, {u" cinquantuna", u" cinquantun", u" cinquantuno"}},
    {58, {u" cinquantotto", u"", u""}},
    {61, {u" sessantuna", u" sessantun", u" sessantuno"}},
    {68, {u" sessantotto", u"", u""}},
    {71, {u" settantuna", u" settantun", u" settantuno"}},
    {78, {u" settantotto", u"", u""}},
    {81, {u" ottantuna", u" ottantun", u" ottantuno"}},
    {88, {u" ottantotto", u"", u""}},
    {91, {u" novantuna", u" novantun", u" novantuno"}},
    {98, {u" novantotto", u"", u""}},
};
// cento is the same for both genders and does not change before a lower number, so these rows
// serve round and joined hundreds alike and Italian has no joined table.
constexpr SourceRow kItalianHundreds[] = {
    {1, {u" cento", u"", u""}},
    {2, {u" duecento", u"", u""}},
    {3, {u" trecento", u"", u""}},
    {4, {u" quattrocento", u"", u""}},
    {5, {u" cinquecento", u"", u""}},
    {6, {u" seicento", u"", u""}},
    {7, {u" settecento", u"", u""}},
    {8, {u" ottocento", u"", u""}},
    {9, {u" novecento", u"", u""}},
};
// 1000 is the single word mille, whose plural is a different word, mila, in scalePlural: 1000 is
// mille but 2000 uses mila. Key 0 holds its own set of forms for one, so an edit to row 1 of
// kItalianUnits does not reach it.
constexpr SourceRow kItalianScaleSingular[] = {
    {0, {u" una", u" un", u" uno"}},
    {1, {u" mille", u"", u""}},
    {2, {u" un milione", u"", u""}},
    {3, {u" un miliardo", u"", u""}},
    {4, {u" un bilione", u"", u""}},
};

// Portuguese (Br)
constexpr SourceRow kPortugueseBrUnits[] = {
    {1, {u" uma", u" um", u""}},
    {2, {u" duas", u" dois", u""}},
    {3, {u" três", u"", u""}},
    {4, {u" quatro", u"", u""}},
    {5, {u" cinco", u"", u""}},
    {6, {u" seis", u"", u""}},
    {7, {u" sete", u"", u""}},
    {8, {u" oito", u"", u""}},
    {9, {u" nove", u"", u""}},
    {10, {u" dez", u"", u""}},
    {11, {u" onze", u"", u""}},
    {12, {u" doze", u"", u""}},
    {13, {u" treze", u"", u""}},
    {14, {u" quatorze", u"", u""}},
    {15, {u" quinze", u"", u""}},
    {16, {u" dezesseis", u"", u""}},
    {17, {u" dezessete", u"", u""}},
    {18, {u" dezoito", u"", u""}},
    {19, {u" dezenove", u"", u""}},
    {20, {u" vinte", u"", u""}},
    {30, {u" trinta", u"", u""}},
    {40, {u" quarenta", u"", u""}},
    {50, {u" cinqüenta", u"", u""}},
    {60, {u" sessenta", u"", u""}},
    {70, {u" setenta", u"", u""}},
    {80, {u" oitenta", u"", u""}},
    {90, {u" noventa", u"", u""}},
};
// The connector e is part of the prefix, with a space on both sides: 42 is quarenta e dois, or
// quarenta e duas in the feminine. The prefix for 5 repeats the spelling cinqüenta of the units
// row for 50, so a change to one must be made in the other to keep 50 and 51 consistent.
constexpr DecadeRule kPortugueseBrDecades[] = {
    {2, u" vinte e ", u""},
    {3, u" trinta e ", u""},
    {4, u" quarenta e ", u""},
    {5, u" cinqüenta e ", u""},
    {6, u" sessenta e ", u""},
    {7, u" setenta e ", u""},
    {8, u" oitenta e ", u""},
    {9, u" noventa e ", u""},
};
// Several of these cannot be composed from the unit word, for example duzentos from dois or
// quinhentos from cinco, so the digits are listed in full. The entry for 1 is cem, the form for
// exactly 100, which differs from the one used in 101 to 199.
constexpr SourceRow kPortugueseBrHundreds[] = {
    {1, {u" cem", u"", u""}},
    {2, {u" duzentas", u" duzentos", u""}},
    {3, {u" trezentas", u" trezentos", u""}},
    {4, {u" quatrocentas", u" quatrocentos", u""}},
    {5, {u" quinhentas", u" quinhentos", u""}},
    {6, {u" seiscentas", u" seiscentos", u""}},
    {7, {u" setecentas", u" setecentos", u""}},
    {8, {u" oitocentas", u" oitocentos", u""}},
    {9, {u" novecentas", u" novecentos", u""}},
};
// Before a lower number cem becomes cento, so adding the suffix to the plain form would give cem
// e. The row replaces that result and has to contain the e itself: 101 is cento e um. For 2 to 9
// the suffix is enough, as in duzentos with e for 205, duzentos e cinco.
constexpr SourceRow kPortugueseBrHundredsJoined[] = {
    {1, {u" cento e", u"", u""}},
};
// Brazilian Portuguese uses the short scale: bilhão at key 3 is 10 to the power 9 and trilhão at
// key 4 is 10 to the power 12. The European table below differs at both keys, so the two must not
// be merged.
constexpr SourceRow kPortugueseBrScaleSingular[] = {
    {0, {u" uma", u" um", u""}},
    {1, {u" mil", u"", u""}},
    {2, {u" um milhão", u"", u""}},
    {3, {u" um bilhão", u"", u""}},
    {4, {u" um trilhão", u"", u""}},
};

// Portuguese (Pt)
constexpr SourceRow kPortuguesePtUnits[] = {
    {1, {u" uma", u" um", u""}},
    {2, {u" duas", u" dois", u""}},
    {3, {u" três", u"", u""}},
    {4, {u" quatro", u"", u""}},
    {5, {u" cinco", u"", u""}},
    {6, {u" seis", u"", u""}},
    {7, {u" sete", u"", u""}},
    {8, {u" oito", u"", u""}},
    {9, {u" nove", u"", u""}},
    {10, {u" dez", u"", u""}},
    {11, {u" onze", u"", u""}},
    {12, {u" doze", u"", u""}},
    {13, {u" treze", u"", u""}},
    {14, {u" catorze", u"", u""}},
    {15, {u" quinze", u"", u""}},
    {16, {u" dezasseis", u"", u""}},
    {17, {u" dezassete", u"", u""}},
    {18, {u" dezoito", u"", u""}},
    {19, {u" dezanove", u"", u""}},
    {20, {u" vinte", u"", u""}},
    {30, {u" trinta", u"", u""}},
    {40, {u" quarenta", u"", u""}},
    {50, {u" cinquenta", u"", u""}},
    {60, {u" sessenta", u"", u""}},
    {70, {u" setenta", u"", u""}},
    {80, {u" oitenta", u"", u""}},
    {90, {u" noventa", u"", u""}},
};
// The pattern matches the Brazilian one except for 5, which is cinquenta without the diaeresis, in
// line with the units row for 50 in this table.
constexpr DecadeRule kPortuguesePtDecades[] = {
    {2, u" vinte e ", u""},
    {3, u" trinta e ", u""},
    {4, u" quarenta e ", u""},
    {5, u" cinquenta e ", u""},
    {6, u" sessenta e ", u""},
    {7, u" setenta e ", u""},
    {8, u" oitenta e ", u""},
    {9, u" noventa e ", u""},
};
// Gender starts at 200: the first cell is feminine, as in trezentas, and the second masculine, as
// in trezentos. cem has a single form for both.
constexpr SourceRow kPortuguesePtHundreds[] = {
    {1, {u" cem", u"", u""}},
    {2, {u" duzentas", u" duzentos", u""}},
    {3, {u" trezentas", u" trezentos", u""}},
    {4, {u" quatrocentas", u" quatrocentos", u""}},
    {5, {u" quinhentas", u" quinhentos", u""}},
    {6, {u" seiscentas", u" seiscentos", u""}},
    {7, {u" setecentas", u" setecentos", u""}},
    {8, {u" oitocentas", u" oitocentos", u""}},
    {9, {u" novecentas", u" novecentos", u""}},
};
// This covers 101 to 199, where cem gives way to cento: 120 is cento e vinte. The e is part of the
// row because the row stands in for the whole joined form, suffix included.
constexpr SourceRow kPortuguesePtHundredsJoined[] = {
    {1, {u" cento e", u"", u""}},
};
// European Portuguese uses the long scale. 10 to the power 9 is the phrase um milhar de milhões, a
// thousand of millions, and bilião at key 4 is 10 to the power 12, a thousand times the
// similar-looking Brazilian bilhão.
constexpr SourceRow kPortuguesePtScaleSingular[] = {
    {0, {u" uma", u" um", u""}},
    {1, {u" mil", u"", u""}},
    {2, {u" um milhão", u"", u""}},
    {3, {u" um milhar de milhões", u"", u""}},
    {4, {u" um bilião", u"", u""}},
};

// Spanish
constexpr SourceRow kSpanishUnits[] = {
    {1, {u" una", u" un", u" uno"}},
    {2, {u" dos", u"", u""}},
    {3, {u" tres", u"", u""}},
    {4, {u" cuatro", u"", u""}},
    {5, {u" cinco", u"", u""}},
    {6, {u" seis", u"", u""}},
    {7, {u" siete", u"", u""}},
    {8, {u" ocho", u"", u""}},
    {9, {u" nueve", u"", u""}},
    {10, {u" diez", u"", u""}},
    {11, {u" once", u"", u""}},
    {12, {u" doce", u"", u""}},
    {13, {u" trece", u"", u""}},
    {14, {u" catorce", u"", u""}},
    {15, {u" quince", u"", u""}},
    {16, {u" dieciséis", u"", u""}},
    {17, {u" diecisiete", u"", u""}},
    {18, {u" dieciocho", u"", u""}},
    {19, {u" diecinueve", u"", u""}},
    {20, {u" veinte", u"", u""}},
    {30, {u" treinta", u"", u""}},
    {40, {u" cuarenta", u"", u""}},
    {50, {u" cincuenta", u"", u""}},
    {60, {u" sesenta", u"", u""}},
    {70, {u" setenta", u"", u""}},
    {80, {u" ochenta", u"", u""}},
    {90, {u" noventa", u"", u""}},
};
// The twenties are one word and the later decades three: 25 is veinti with cinco, veinticinco, but
// 35 is treinta y cinco. So the first prefix ends in a letter and the others end in y and a space.
constexpr DecadeRule kSpanishDecades[] = {
    {2, u" veinti", u""},
    {3, u" treinta y ", u""},
    {4, u" cuarenta y ", u""},
    {5, u" cincuenta y ", u""},
    {6, u" sesenta y ", u""},
    {7, u" setenta y ", u""},
    {8, u" ochenta y ", u""},
    {9, u" noventa y ", u""},
};
// Fused into one word, these compounds need a written accent that dos, tres, seis and un lack: the
// prefix would give veintidos where 22 is veintidós. 21 keeps three forms, and only its second,
// veintiún, takes the accent. 24, 25 and 27 to 29 come out right from the prefix. From 31 on the
// unit is a separate word, so no accent is added.
constexpr SourceRow kSpanishUnitsWhole[] = {
    {21, {u" veintiuna", u" veintiún", u" veintiuno"}},
    {22, {u" veintidós", u"", u""}},
    {23, {u" veintitrés", u"", u""}},
    {26, {u" veintiséis", u"", u""}},
};
// 500, 700 and 900 are irregular: quinientos, setecientos and novecientos do not contain cinco,
// siete or nueve, so the words are listed and not composed. cien is the form for exactly 100.
constexpr SourceRow kSpanishHundreds[] = {
    {1, {u" cien", u"", u""}},
    {2, {u" doscientas", u" doscientos", u""}},
    {3, {u" trescientas", u" trescientos", u""}},
    {4, {u" cuatrocientas", u" cuatrocientos", u""}},
    {5, {u" quinientas", u" quinientos", u""}},
    {6, {u" seiscientas", u" seiscientos", u""}},
    {7, {u" setecientas", u" setecientos", u""}},
    {8, {u" ochocientas", u" ochocientos", u""}},
    {9, {u" novecientas", u" novecientos", u""}},
};
// cien lengthens to ciento before a lower number: 100 is cien, 101 is ciento uno. The other
// hundreds stay the same, as in 205, doscientos cinco, so one row is enough alongside
// JoinedRule::SameAsHundreds.
constexpr SourceRow kSpanishHundredsJoined[] = {
    {1, {u" ciento", u"", u""}},
};
// 1000 is mil and 10 to the power 9 is mil millones, both without un, while millón and billón take
// it. billón is 10 to the power 12, not the English billion.
constexpr SourceRow kSpanishScaleSingular[] = {
    {0, {u" una", u" un", u" uno"}},
    {1, {u" mil", u"", u""}},
    {2, {u" un millón", u"", u""}},
    {3, {u" mil millones", u"", u""}},
    {4, {u" un billón", u"", u""}},
};

}  // namespace

// The designated initializers must stay in the order in which LanguageSource declares its fields,
// and a field left out gets its default. In this file thousandMillions is true just where the
// entry for scale 3 is a phrase built on the word for million, here mil milions. The slots of
// scalePlural line up with the keys of the singular table: slot 1 is thousands, slot 2 millions.
extern const LanguageSource kCatalanSource = {
    .id = LanguageId::Catalan,
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"zero",
    .minusWord = u"menys",
    .andWord = u" i ",
    .thousandMillions = true,
    .units = kCatalanUnits,
    .decades = kCatalanDecades,
    .unitsWhole = {},
    .hundreds = kCatalanHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = kCatalanHundredsJoined,
    .scaleSingular = kCatalanScaleSingular,
    .scalePlural = {u"", u" mil", u" milions", u" mil milions", u" bilions"},
};

// This is the only source in this file with JoinedRule::Listed, because French shortens its
// hundreds before a lower number. mille has no plural s, so it is equal in both scale tables,
// while millions, milliards and billions add one.
extern const LanguageSource kFrenchSource = {
    .id = LanguageId::French,
    .thousandSeparator = u' ',
    .decimalSeparator = u',',
    .zeroWord = u"zéro",
    .minusWord = u"moins",
    .andWord = u" et ",
    .thousandMillions = false,
    .units = kFrenchUnits,
    .decades = kFrenchDecades,
    .unitsWhole = kFrenchUnitsWhole,
    .hundreds = kFrenchHundreds,
    .joinedRule = JoinedRule::Listed,
    .joinedSuffix = u"",
    .joinedRows = kFrenchHundredsJoined,
    .scaleSingular = kFrenchScaleSingular,
    .scalePlural = {u"", u" mille", u" millions", u" milliards", u" billions"},
};

// The joined hundreds need neither a suffix nor a row of their own, since 105 is cento followed by
// cinque. miliardi is a noun of its own for scale 3, so thousandMillions is false.
extern const LanguageSource kItalianSource = {
    .id = LanguageId::Italian,
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"zero",
    .minusWord = u"meno ",
    .andWord = u" e ",
    .thousandMillions = false,
    .units = kItalianUnits,
    .decades = kItalianDecades,
    .unitsWhole = kItalianUnitsWhole,
    .hundreds = kItalianHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kItalianScaleSingular,
    .scalePlural = {u"", u" mila", u" milioni", u" miliardi", u" bilioni"},
};

// For joined hundreds the suffix is added to the plain form, and joinedRows then supplies the
// exception for 1. A masculine 245 is duzentos e, then quarenta e cinco. The suffix starts with a
// space and has none at the end, because the words that follow bring their own leading space.
extern const LanguageSource kPortugueseBrSource = {
    .id = LanguageId::PortugueseBr,
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"zero",
    .minusWord = u"menos",
    .andWord = u" e ",
    .thousandMillions = false,
    .units = kPortugueseBrUnits,
    .decades = kPortugueseBrDecades,
    .unitsWhole = {},
    .hundreds = kPortugueseBrHundreds,
    .joinedRule = JoinedRule::HundredsWithSuffix,
    .joinedSuffix = u" e",
    .joinedRows = kPortugueseBrHundredsJoined,
    .scaleSingular = kPortugueseBrScaleSingular,
    .scalePlural = {u"", u" mil", u" milhões", u" bilhões", u" trilhões"},
};

extern const LanguageSource kPortuguesePtSource = {
    .id = LanguageId::PortuguesePt,
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"zero",
    .minusWord = u"menos",
    .andWord = u" e ",
    .thousandMillions = true,
    .units = kPortuguesePtUnits,
    .decades = kPortuguesePtDecades,
    .unitsWhole = {},
    .hundreds = kPortuguesePtHundreds,
    .joinedRule = JoinedRule::HundredsWithSuffix,
    .joinedSuffix = u" e",
    .joinedRows = kPortuguesePtHundredsJoined,
    .scaleSingular = kPortuguesePtScaleSingular,
    .scalePlural = {u"", u" mil", u" milhões", u" milhares de milhões", u" biliões"},
};

// andWord contains its comma and the spaces on both sides, while minusWord is a bare word, so the
// two cannot be handled alike. The plurals millones and billones lose the accent of millón and
// billón, which is why the plural is stored in full and not formed by adding an ending.
extern const LanguageSource kSpanishSource = {
    .id = LanguageId::Spanish,
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"cero",
    .minusWord = u"menos",
    .andWord = u", con ",
    .thousandMillions = true,
    .units = kSpanishUnits,
    .decades = kSpanishDecades,
    .unitsWhole = kSpanishUnitsWhole,
    .hundreds = kSpanishHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = kSpanishHundredsJoined,
    .scaleSingular = kSpanishScaleSingular,
    .scalePlural = {u"", u" mil", u" millones", u" mil millones", u" billones"},
};

}  // namespace vq::data
// clang-format on
