/*
 * Pins the exact words of six Romance language records, one independent test per language with no
 * shared state. Each test hands expectWords a table of rows: the number as text, the gender asked
 * for and the words expected back. The first seventeen rows of each table use the same numbers,
 * from 1 to -36, all in Neuter, so the languages can be compared row by row; the rows after them
 * pick the irregular spots of that language. The Catalan test also builds the language record
 * itself and looks at stored fragments before any number is spelled, which ties a table cell to
 * the words it leads to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/core/test_support.h"

// Whole numbers spelled in the Romance languages, from the stored fragments up: each table reaches
// every word table of its language (units, the decade compounds and their listed rows, hundreds,
// hundredsJoined with its own rows, every scale step for a count of one and for a larger count),
// the Masculine and Neuter forms the language keeps, the minus word and, where the language says a
// milliard before millions as thousands, that way of speaking. Every language also answers the
// same set of everyday numbers in the Neuter gender.

using namespace vq::test::word_tables;

// Two layers are tested here: three cells of the built record, then finished words. The finished
// words show how tens and units join: the twenties take "-i-", as in 23 "vint-i-tres", while
// higher decades take a bare hyphen, as in 73 "setanta-tres". Hundreds carry a hyphen inside
// themselves but a space after them, so 579 is "cinc-cents setanta-nou". A change to one joining
// rule should leave the rows of the others passing.
TEST(RomanceTest, Catalan) {
    // Neuter hundreds of one: stored as a word on its own, left to the fallback before more words.
    const vq::Language rec = vq::buildLanguage(LanguageId::Catalan);
    // The first index is the hundreds digit and the second the gender column, so this is the word
    // for exactly 100 in Neuter. The comparison is unit for unit and includes the leading space
    // that the stored fragment carries; the finished text for 100 in the table below is "cent"
    // without it. EXPECT_EQ lets the test go on after a mismatch, so a wrong cell here still
    // leaves the spelled rows to show its effect.
    EXPECT_EQ(rec.hundreds[1][2].view(), u" cent");
    // The empty cell is deliberate data, not a missing hundred: 106 in Neuter must still read
    // "cent sis" and 127 "cent vint-i-set", as the table below demands. Code that reads
    // hundredsJoined directly therefore has to handle an empty entry, or the hundred would vanish
    // and 106 would come out as "sis".
    EXPECT_TRUE(rec.hundredsJoined[1][2].empty());
    // Column 1 of the same digit does hold the word, with the same text as the standalone Neuter
    // cell. Together the three checks show that an empty cell belongs to one gender column and not
    // to the digit as a whole.
    EXPECT_EQ(rec.hundredsJoined[1][1].view(), u" cent");

    // Gender changes more than the last digit: 201 in Feminine is "dos-centes una", with both the
    // hundreds and the unit changed. One thousand is a bare "mil", while one million needs its
    // count, "un milió". For 1001000000 the billions and millions groups are 1 and 1, which are
    // read together as 1 x 1000 + 1 = 1001 millions, giving "mil un milions"; 2003000000 gives 2 x
    // 1000 + 3 = 2003 in the same way. When the millions group is zero, as in 3000000000, the
    // result is "tres mil milions".
    expectWords(LanguageId::Catalan, {
                                         {u"1", N, u"un"},
                                         {u"15", N, u"quinze"},
                                         {u"20", N, u"vint"},
                                         {u"23", N, u"vint-i-tres"},
                                         {u"73", N, u"setanta-tres"},
                                         {u"88", N, u"vuitanta-vuit"},
                                         {u"100", N, u"cent"},
                                         {u"106", N, u"cent sis"},
                                         {u"127", N, u"cent vint-i-set"},
                                         {u"200", N, u"dos-cents"},
                                         {u"579", N, u"cinc-cents setanta-nou"},
                                         {u"1000", N, u"mil"},
                                         {u"2000", N, u"dos mil"},
                                         {u"3004", N, u"tres mil quatre"},
                                         {u"4567", N, u"quatre mil cinc-cents seixanta-set"},
                                         {u"15943", N, u"quinze mil nou-cents quaranta-tres"},
                                         {u"-36", N, u"menys trenta-sis"},
                                         // One and two, alone and in compounds, and the hundreds by gender.
                                         {u"1", F, u"una"},
                                         {u"2", F, u"dues"},
                                         {u"2", M, u"dos"},
                                         {u"22", F, u"vint-i-dues"},
                                         {u"21", M, u"vint-i-un"},
                                         {u"200", F, u"dos-centes"},
                                         {u"201", F, u"dos-centes una"},
                                         // Groups above the last one are Masculine.
                                         {u"2000", F, u"dues mil"},
                                         {u"200000", F, u"dos-centes mil"},
                                         // 50 is "cinquanta", its compounds are built on "cinqanta".
                                         {u"50", N, u"cinquanta"},
                                         {u"52", M, u"cinquanta-dos"},
                                         {u"17", N, u"dèsset"},
                                         {u"18", N, u"divuit"},
                                         {u"19", N, u"dènou"},
                                         {u"1000000", N, u"un milió"},
                                         {u"2000000", N, u"dos milions"},
                                         {u"1000000000", N, u"mil milions"},
                                         {u"3000000000", N, u"tres mil milions"},
                                         {u"1000000000000", N, u"un bilió"},
                                         {u"2000000000000", N, u"dos bilions"},
                                         // A milliard count followed by millions is said in thousands of millions.
                                         {u"1001000000", N, u"mil un milions"},
                                         {u"2003000000", N, u"dos mil tres milions"},
                                     });
}

// The seventies and nineties have no decade word of their own and count on from sixty and eighty:
// 73 is 60 + 13, "soixante-treize", and 97 is 80 + 17, "quatre-vingt-dix-sept". This makes the
// teens part of the compounds, so a changed teen shows up in several rows. The "et" needs its own
// rows, because 21, 51 and 71 take it while 81 and 91 do not.
TEST(RomanceTest, French) {
    // Two words lose their final "s" when more follows. 80 is "quatre-vingts" but 81 is
    // "quatre-vingt-un"; 200 is "deux cents" but 201 is "deux cent un", and the thousand word has
    // the same effect in 200000, "deux cent mille". The rows therefore pair a bare number with a
    // continued one, and dropping either half would leave one of the two stored forms unchecked.
    // Scale words above the thousand take a plural "s" after a count over one: "un milliard",
    // "trois milliards".
    expectWords(LanguageId::French, {
                                        {u"1", N, u"un"},
                                        {u"15", N, u"quinze"},
                                        {u"20", N, u"vingt"},
                                        {u"23", N, u"vingt-trois"},
                                        {u"73", N, u"soixante-treize"},
                                        {u"88", N, u"quatre-vingt-huit"},
                                        {u"100", N, u"cent"},
                                        {u"106", N, u"cent six"},
                                        {u"127", N, u"cent vingt-sept"},
                                        {u"200", N, u"deux cents"},
                                        {u"579", N, u"cinq cent soixante-dix-neuf"},
                                        {u"1000", N, u"mille"},
                                        {u"2000", N, u"deux mille"},
                                        {u"3004", N, u"trois mille quatre"},
                                        {u"4567", N, u"quatre mille cinq cent soixante-sept"},
                                        {u"15943", N, u"quinze mille neuf cent quarante-trois"},
                                        {u"-36", N, u"moins trente-six"},
                                        // One form serves every gender.
                                        {u"1", F, u"une"},
                                        {u"17", M, u"dix-sept"},
                                        {u"21", N, u"vingt et un"},
                                        {u"50", N, u"cinquante"},
                                        {u"51", N, u"cinquante et un"},
                                        {u"52", N, u"cinquante-deux"},
                                        {u"71", N, u"soixante et onze"},
                                        {u"77", N, u"soixante-dix-sept"},
                                        {u"80", N, u"quatre-vingts"},
                                        {u"81", N, u"quatre-vingt-un"},
                                        {u"91", N, u"quatre-vingt-onze"},
                                        {u"97", N, u"quatre-vingt-dix-sept"},
                                        {u"201", N, u"deux cent un"},
                                        {u"200000", N, u"deux cent mille"},
                                        {u"1000000", N, u"un million"},
                                        {u"2000000", N, u"deux millions"},
                                        {u"1000000000", N, u"un milliard"},
                                        {u"3000000000", N, u"trois milliards"},
                                        {u"1000000000000", N, u"un billion"},
                                        {u"4000000000000", N, u"quatre billions"},
                                    });
}

// Below a million everything is written as one word, so a stray space in any fragment breaks these
// rows: 4567 is "quattromilacinquecentosessantasette". A decade drops its last vowel before one
// and eight, as in 21 "ventuno" and 88 "ottantotto", but a hundred keeps it, as in 301
// "trecentouno". Three gains an accent at the end of a compound, "ventitré", and stays plain at
// the front of one, "tremilaquattro".
TEST(RomanceTest, Italian) {
    // One has three forms, and compounds follow them: 21 is "ventuna", "ventun" or "ventuno" by
    // gender. A count in front of a scale word does not use the Neuter form even when Neuter is
    // asked for, so 21000 is "ventunmila" and 1000000 is "un milione", not "uno milione". The
    // thousand also changes its stem between "mille" for one and "mila" for more, which is why
    // 1000, 1001 and 2000 are all listed.
    expectWords(LanguageId::Italian, {
                                         {u"1", N, u"uno"},
                                         {u"15", N, u"quindici"},
                                         {u"20", N, u"venti"},
                                         {u"23", N, u"ventitré"},
                                         {u"73", N, u"settantatré"},
                                         {u"88", N, u"ottantotto"},
                                         {u"100", N, u"cento"},
                                         {u"106", N, u"centosei"},
                                         {u"127", N, u"centoventisette"},
                                         {u"200", N, u"duecento"},
                                         {u"579", N, u"cinquecentosettantanove"},
                                         {u"1000", N, u"mille"},
                                         {u"2000", N, u"duemila"},
                                         {u"3004", N, u"tremilaquattro"},
                                         {u"4567", N, u"quattromilacinquecentosessantasette"},
                                         {u"15943", N, u"quindicimilanovecentoquarantatré"},
                                         // "meno " meets " trentasei": the double space folds to one.
                                         {u"-36", N, u"meno trentasei"},
                                         {u"1", F, u"una"},
                                         {u"1", M, u"un"},
                                         {u"21", F, u"ventuna"},
                                         {u"21", M, u"ventun"},
                                         {u"21", N, u"ventuno"},
                                         {u"38", N, u"trentotto"},
                                         {u"301", N, u"trecentouno"},
                                         {u"1001", N, u"milleuno"},
                                         // Groups above the last one are Masculine.
                                         {u"21000", N, u"ventunmila"},
                                         {u"10", N, u"dieci"},
                                         {u"17", N, u"diciassette"},
                                         {u"19", N, u"diciannove"},
                                         {u"1000000", N, u"un milione"},
                                         {u"2000000", N, u"due milioni"},
                                         {u"1000000000", N, u"un miliardo"},
                                         {u"3000000000", N, u"tre miliardi"},
                                         {u"1000000000000", N, u"un bilione"},
                                         {u"2000000000000", N, u"due bilioni"},
                                     });
}

// The placing of "e" is what these rows guard. It joins hundreds, tens and units inside a group,
// as in 127 "cento e vinte e sete". Between thousands and the last group it depends on that group:
// 3004 ends in 4 and reads "três mil e quatro", while 4567 ends in 567 and reads "quatro mil
// quinhentos e sessenta e sete", with no "e" after "mil". One hundred is "cem" alone and "cento"
// before more words, as in 106.
TEST(RomanceTest, PortugueseBr) {
    // Several spellings differ from the PortuguesePt table, such as "quatorze", "dezesseis",
    // "dezenove" and "cinqüenta", so rows must not be copied from one table to the other. The
    // scale steps differ too: 1000000000000 is "um trilhão" here and "um bilião" there. In
    // Feminine both the hundreds and the unit change, so 202 is "duzentas e duas", while a decade
    // keeps its form, as in 52 "cinqüenta e duas".
    expectWords(LanguageId::PortugueseBr, {
                                              {u"1", N, u"um"},
                                              {u"15", N, u"quinze"},
                                              {u"20", N, u"vinte"},
                                              {u"23", N, u"vinte e três"},
                                              {u"73", N, u"setenta e três"},
                                              {u"88", N, u"oitenta e oito"},
                                              {u"100", N, u"cem"},
                                              {u"106", N, u"cento e seis"},
                                              {u"127", N, u"cento e vinte e sete"},
                                              {u"200", N, u"duzentos"},
                                              {u"579", N, u"quinhentos e setenta e nove"},
                                              {u"1000", N, u"mil"},
                                              {u"2000", N, u"dois mil"},
                                              {u"3004", N, u"três mil e quatro"},
                                              {u"4567", N, u"quatro mil quinhentos e sessenta e sete"},
                                              {u"15943", N, u"quinze mil novecentos e quarenta e três"},
                                              {u"-36", N, u"menos trinta e seis"},
                                              {u"1", F, u"uma"},
                                              {u"2", F, u"duas"},
                                              {u"22", M, u"vinte e dois"},
                                              {u"200", F, u"duzentas"},
                                              {u"202", F, u"duzentas e duas"},
                                              // Groups above the last one are Masculine.
                                              {u"2000", F, u"duas mil"},
                                              {u"14", N, u"quatorze"},
                                              {u"16", N, u"dezesseis"},
                                              {u"19", N, u"dezenove"},
                                              {u"50", N, u"cinqüenta"},
                                              {u"52", F, u"cinqüenta e duas"},
                                              {u"1000000", N, u"um milhão"},
                                              {u"2000000", N, u"dois milhões"},
                                              {u"1000000000", N, u"um bilhão"},
                                              {u"3000000000", N, u"três bilhões"},
                                              // No thousands of millions here: the milliard keeps its own word.
                                              {u"1001000000", N, u"um bilhão um milhão"},
                                              {u"1000000000000", N, u"um trilhão"},
                                              {u"2000000000000", N, u"dois trilhões"},
                                          });
}

// A thousand million has two wordings here, and the millions group decides between them. If it is
// zero, the scale has its own phrase with its own plural: "um milhar de milhões", "três milhares
// de milhões". If it is not, as in 1001000000, the two groups merge into 1001 and read "mil e um
// milhões". Rows of both kinds are needed, since each exercises a wording the other never reaches.
TEST(RomanceTest, PortuguesePt) {
    // The merged count follows the same "e" rule as an ordinary number: 2003 millions reads "dois
    // mil e três milhões", just as 3004 reads "três mil e quatro". The pair for 221 shows how far
    // gender reaches: "duzentas e vinte e uma" against "duzentos e vinte e um", where the hundreds
    // and the unit change and the decade between them stays.
    expectWords(LanguageId::PortuguesePt, {
                                              {u"1", N, u"um"},
                                              {u"15", N, u"quinze"},
                                              {u"20", N, u"vinte"},
                                              {u"23", N, u"vinte e três"},
                                              {u"73", N, u"setenta e três"},
                                              {u"88", N, u"oitenta e oito"},
                                              {u"100", N, u"cem"},
                                              {u"106", N, u"cento e seis"},
                                              {u"127", N, u"cento e vinte e sete"},
                                              {u"200", N, u"duzentos"},
                                              {u"579", N, u"quinhentos e setenta e nove"},
                                              {u"1000", N, u"mil"},
                                              {u"2000", N, u"dois mil"},
                                              {u"3004", N, u"três mil e quatro"},
                                              {u"4567", N, u"quatro mil quinhentos e sessenta e sete"},
                                              {u"15943", N, u"quinze mil novecentos e quarenta e três"},
                                              {u"-36", N, u"menos trinta e seis"},
                                              {u"1", F, u"uma"},
                                              {u"2", F, u"duas"},
                                              {u"200", F, u"duzentas"},
                                              {u"221", F, u"duzentas e vinte e uma"},
                                              {u"221", M, u"duzentos e vinte e um"},
                                              {u"14", N, u"catorze"},
                                              {u"16", N, u"dezasseis"},
                                              {u"17", N, u"dezassete"},
                                              {u"19", N, u"dezanove"},
                                              {u"50", N, u"cinquenta"},
                                              {u"1000000", N, u"um milhão"},
                                              {u"2000000", N, u"dois milhões"},
                                              {u"1000000000", N, u"um milhar de milhões"},
                                              {u"3000000000", N, u"três milhares de milhões"},
                                              {u"1000000000000", N, u"um bilião"},
                                              {u"2000000000000", N, u"dois biliões"},
                                              // A milliard count followed by millions is said in thousands of millions.
                                              {u"1001000000", N, u"mil e um milhões"},
                                              {u"2003000000", N, u"dois mil e três milhões"},
                                          });
}

// The twenties are single words and some take an accent that the plain unit lacks: 22 "veintidós",
// 23 "veintitrés" and 26 "veintiséis", against 24 "veinticuatro". That is why they are listed one
// by one and cannot be derived by gluing a decade to a unit. Higher decades are built from parts
// with "y", as in 73 "setenta y tres", but no "y" follows a hundred or a thousand: 106 is "ciento
// seis" and 3004 "tres mil cuatro".
TEST(RomanceTest, Spanish) {
    // 21 in Masculine is "veintiún" with an accent, whereas 31 is "treinta y un" without one, so
    // shortening "uno" to "un" is not enough for the twenties. The same short form stands before a
    // scale word when Neuter is asked for, as in 21000 "veintiún mil", and Feminine shows in the
    // thousands count of 500000, "quinientas mil". One thousand million has no leading "un", as in
    // "mil millones", but "un millón" and "un billón" do; their plurals also lose the accent, as
    // in "dos millones".
    expectWords(LanguageId::Spanish, {
                                         {u"1", N, u"uno"},
                                         {u"15", N, u"quince"},
                                         {u"20", N, u"veinte"},
                                         {u"23", N, u"veintitrés"},
                                         {u"73", N, u"setenta y tres"},
                                         {u"88", N, u"ochenta y ocho"},
                                         {u"100", N, u"cien"},
                                         {u"106", N, u"ciento seis"},
                                         {u"127", N, u"ciento veintisiete"},
                                         {u"200", N, u"doscientos"},
                                         {u"579", N, u"quinientos setenta y nueve"},
                                         {u"1000", N, u"mil"},
                                         {u"2000", N, u"dos mil"},
                                         {u"3004", N, u"tres mil cuatro"},
                                         {u"4567", N, u"cuatro mil quinientos sesenta y siete"},
                                         {u"15943", N, u"quince mil novecientos cuarenta y tres"},
                                         {u"-36", N, u"menos treinta y seis"},
                                         {u"1", F, u"una"},
                                         {u"1", M, u"un"},
                                         {u"21", F, u"veintiuna"},
                                         {u"21", M, u"veintiún"},
                                         {u"21", N, u"veintiuno"},
                                         {u"31", M, u"treinta y un"},
                                         {u"22", N, u"veintidós"},
                                         {u"24", N, u"veinticuatro"},
                                         {u"26", N, u"veintiséis"},
                                         {u"16", N, u"dieciséis"},
                                         {u"101", N, u"ciento uno"},
                                         {u"200", F, u"doscientas"},
                                         {u"201", F, u"doscientas una"},
                                         // Groups above the last one are Masculine.
                                         {u"21000", N, u"veintiún mil"},
                                         {u"500000", F, u"quinientas mil"},
                                         {u"1000000", N, u"un millón"},
                                         {u"2000000", N, u"dos millones"},
                                         {u"1000000000", N, u"mil millones"},
                                         {u"2000000000", N, u"dos mil millones"},
                                         {u"1000000000000", N, u"un billón"},
                                         {u"2000000000000", N, u"dos billones"},
                                         // A milliard count followed by millions is said in thousands of millions.
                                         {u"1001000000", N, u"mil un millones"},
                                         {u"2003000000", N, u"dos mil tres millones"},
                                     });
}
