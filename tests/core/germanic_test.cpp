/*
 * Checks the words the engine gives for whole numbers in Danish, Dutch, British and American
 * English, German, Norwegian and Swedish. Each test hands a language id and a table to
 * expectWords, where a row is the number as text, a gender and the exact expected words, blanks
 * included. Four of the tests first build the language record with buildLanguage and compare
 * single stored units with it, so a wrong stored fragment shows up apart from a mistake in joining
 * fragments. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/core/test_support.h"

// Whole numbers spelled in the Germanic languages, from the stored fragments up: each table
// reaches every word table of its language (units, the decade compounds and their listed rows,
// hundreds, hundredsJoined, every scale step for a count of one and for a larger count), the
// gender forms the language keeps, the minus word and the space tidy-up, which strips leading
// blanks and folds runs of blanks but keeps a trailing one. Every language also answers the same
// set of everyday numbers in the Neuter gender.

using namespace vq::test::word_tables;

// Danish says the unit before the ten and closes the compound up with "og": 73 is "tre" + "og" +
// "halvfjerds". Hundreds stand as separate words, so 579 has two kinds of "og", a free one after
// "hundrede" and a closed one inside "nioghalvfjerds".
TEST(GermanicTest, Danish) {
    // The free "og" follows a hundreds word only: 106 has it, while 3004 goes straight from "tre
    // tusind" to "fire". The count is dropped for 1000, giving a bare "tusind", but 100 keeps its
    // "et" and a million its "en". From a million up the scale word also changes with the count,
    // "en million" against "to millioner", so each scale needs a row for one and a row for more.
    expectWords(LanguageId::Danish, {
                                        {u"1", N, u"en"},
                                        {u"15", N, u"femten"},
                                        {u"20", N, u"tyve"},
                                        {u"23", N, u"treogtyve"},
                                        {u"73", N, u"treoghalvfjerds"},
                                        {u"88", N, u"otteogfirs"},
                                        {u"100", N, u"et hundrede"},
                                        {u"106", N, u"et hundrede og seks"},
                                        {u"127", N, u"et hundrede og syvogtyve"},
                                        {u"200", N, u"to hundrede"},
                                        {u"579", N, u"fem hundrede og nioghalvfjerds"},
                                        {u"1000", N, u"tusind"},
                                        {u"2000", N, u"to tusind"},
                                        {u"3004", N, u"tre tusind fire"},
                                        {u"4567", N, u"fire tusind fem hundrede og syvogtres"},
                                        {u"15943", N, u"femten tusind ni hundrede og treogfyrre"},
                                        {u"-36", N, u"minus seksogtredive"},
                                        // One form serves every gender.
                                        {u"1", F, u"en"},
                                        {u"52", M, u"tooghalvtreds"},
                                        {u"1000000", N, u"en million"},
                                        {u"2000000", N, u"to millioner"},
                                        {u"1000000000", N, u"en milliard"},
                                        {u"3000000000", N, u"tre milliarder"},
                                        {u"1000000000000", N, u"en billion"},
                                        {u"5000000000000", N, u"fem billioner"},
                                    });
}

// Dutch closes up everything inside a group of three digits, with the unit before the ten, and
// sets a blank after each scale word. That blank stays when nothing follows, so "eenduizend " ends
// in one on purpose, and in 3004 the same blank parts "drieduizend" from "vier". Trimming the
// expected strings would make these rows fail.
TEST(GermanicTest, Dutch) {
    // The record is read directly because the finished words cannot tell a compound stored whole
    // from one put together out of "een", "en" and "twintig".
    const vq::Language rec = vq::buildLanguage(LanguageId::Dutch);
    // The first index of units is the number itself, the second picks one of the forms stored for
    // it. Index 21 must hold the complete compound.
    EXPECT_EQ(rec.units[21][0].view(), u"eenentwintig");
    // An empty second form means that 21 has no separate word to switch to when another gender is
    // asked for. The Feminine row for 21 below depends on this and expects the same
    // "eenentwintig".
    EXPECT_TRUE(rec.units[21][1].empty());

    // A bare 100 is "honderd", but as soon as something follows, the count is spoken: 106 is
    // "eenhonderdzes". For a milliard the thousands word is used again in front of "miljoen".
    // 2003000000 splits into 2 milliard and 3 million and gives "tweeduizend drie miljoen ", with
    // "miljoen" said once. 1000000005 has no millions of its own, yet "miljoen" must still appear,
    // or the number would sound like 1005.
    expectWords(LanguageId::Dutch,
                {
                    {u"1", N, u"een"},
                    {u"15", N, u"vijftien"},
                    {u"20", N, u"twintig"},
                    {u"23", N, u"drieëntwintig"},
                    {u"73", N, u"drieënzeventig"},
                    {u"88", N, u"achtentachtig"},
                    {u"100", N, u"honderd"},
                    {u"106", N, u"eenhonderdzes"},
                    {u"127", N, u"eenhonderdzevenentwintig"},
                    {u"200", N, u"tweehonderd"},
                    {u"579", N, u"vijfhonderdnegenenzeventig"},
                    {u"1000", N, u"eenduizend "},
                    {u"2000", N, u"tweeduizend "},
                    {u"3004", N, u"drieduizend vier"},
                    {u"4567", N, u"vierduizend vijfhonderdzevenenzestig"},
                    {u"15943", N, u"vijftienduizend negenhonderddrieënveertig"},
                    {u"-36", N, u"minus zesendertig"},
                    // The minus word brings its own space.
                    {u"-5", N, u"minus vijf"},
                    // The word for one: Feminine and Masculine forms, Neuter falls back to Masculine.
                    {u"1", F, u"een"},
                    {u"1", M, u"een"},
                    {u"101", F, u"eenhonderdeen"},
                    {u"101", N, u"eenhonderdeen"},
                    {u"1001", F, u"eenduizend een"},
                    // The 21, 31, ... rows are stored whole, in one form for every gender.
                    {u"21", F, u"eenentwintig"},
                    {u"31", M, u"eenendertig"},
                    {u"1000000", N, u"een miljoen "},
                    {u"2000000", N, u"twee miljoen "},
                    {u"1000000000", N, u"eenduizend miljoen "},
                    {u"2000000000", N, u"tweeduizend miljoen "},
                    {u"1000000005", N, u"eenduizend miljoen vijf"},
                    {u"1000000000000", N, u"een biljoen "},
                    {u"3000000000000", N, u"drie biljoen "},
                    // A milliard count followed by millions is said in thousands of millions.
                    {u"1001000000", N, u"eenduizend een miljoen "},
                    {u"2003000000", N, u"tweeduizend drie miljoen "},
                });
}

// British English puts "and" between the hundreds and whatever follows them in the same group, and
// a blank between ten and unit. These two points set it apart from the American table, so the two
// languages need their own expected words even for small numbers such as 106 and 23.
TEST(GermanicTest, EnglishGB) {
    const vq::Language rec = vq::buildLanguage(LanguageId::EnglishGB);
    // view() shows the stored fragment before any tidying, so the leading blank is expected here.
    // It keeps the word apart from one placed before it. When 21 is said alone the blank has to
    // go, which is why the finished word in the table below is "twenty one" without it.
    EXPECT_EQ(rec.units[21][0].view(), u" twenty one");

    // The "and" depends on a hundreds digit in the group: 1215 gives "two hundred and fifteen",
    // while 3004 has none and gives "three thousand four". A count of one is always spoken, as in
    // "one hundred" and "one thousand", and the scale words stay the same for larger counts, as in
    // "two million".
    expectWords(LanguageId::EnglishGB, {
                                           {u"1", N, u"one"},
                                           {u"15", N, u"fifteen"},
                                           {u"20", N, u"twenty"},
                                           {u"23", N, u"twenty three"},
                                           {u"73", N, u"seventy three"},
                                           {u"88", N, u"eighty eight"},
                                           {u"100", N, u"one hundred"},
                                           {u"106", N, u"one hundred and six"},
                                           {u"127", N, u"one hundred and twenty seven"},
                                           {u"200", N, u"two hundred"},
                                           {u"579", N, u"five hundred and seventy nine"},
                                           {u"1000", N, u"one thousand"},
                                           {u"2000", N, u"two thousand"},
                                           {u"3004", N, u"three thousand four"},
                                           {u"4567", N, u"four thousand five hundred and sixty seven"},
                                           {u"15943", N, u"fifteen thousand nine hundred and forty three"},
                                           {u"-36", N, u"minus thirty six"},
                                           {u"1215", N, u"one thousand two hundred and fifteen"},
                                           // Every word is stored once and serves all three genders.
                                           {u"1", F, u"one"},
                                           {u"21", M, u"twenty one"},
                                           {u"1000000", N, u"one million"},
                                           {u"2000000", N, u"two million"},
                                           {u"1000000000", N, u"one billion"},
                                           {u"3000000000", N, u"three billion"},
                                           {u"1000000000000", N, u"one trillion"},
                                           {u"4000000000000", N, u"four trillion"},
                                       });
}

// American English joins ten and unit with a hyphen and says nothing between the hundreds and the
// rest, so 127 is "one hundred twenty-seven" where the British table has "one hundred and twenty
// seven".
TEST(GermanicTest, EnglishUS) {
    const vq::Language rec = vq::buildLanguage(LanguageId::EnglishUS);
    // The hyphen is part of the stored compound and not added while joining. The same index holds
    // a blank in that place in the British record, so a mix-up of the two records fails here
    // before any number is spelled.
    EXPECT_EQ(rec.units[21][0].view(), u" twenty-one");

    // The number is spoken in groups of three digits, and an empty group leaves out its scale word
    // too: -1000001 has the groups 1, 000 and 001 and gives "minus one million one". The longest
    // row, 999999999999999, fills five groups with 999, so every scale from trillion down to
    // thousand appears once in a single result.
    expectWords(
        LanguageId::EnglishUS,
        {
            {u"1", N, u"one"},
            {u"15", N, u"fifteen"},
            {u"20", N, u"twenty"},
            {u"23", N, u"twenty-three"},
            {u"73", N, u"seventy-three"},
            {u"88", N, u"eighty-eight"},
            {u"100", N, u"one hundred"},
            {u"106", N, u"one hundred six"},
            {u"127", N, u"one hundred twenty-seven"},
            {u"200", N, u"two hundred"},
            {u"579", N, u"five hundred seventy-nine"},
            {u"1000", N, u"one thousand"},
            {u"2000", N, u"two thousand"},
            {u"3004", N, u"three thousand four"},
            {u"4567", N, u"four thousand five hundred sixty-seven"},
            {u"15943", N, u"fifteen thousand nine hundred forty-three"},
            {u"-36", N, u"minus thirty-six"},
            {u"1234567", M, u"one million two hundred thirty-four thousand five hundred sixty-seven"},
            {u"-1000001", F, u"minus one million one"},
            {u"1000000", N, u"one million"},
            {u"2000000", N, u"two million"},
            {u"1000000000", N, u"one billion"},
            {u"7000000000", N, u"seven billion"},
            {u"1000000000000", N, u"one trillion"},
            {u"2000000000000", N, u"two trillion"},
            {u"999999999999999", N,
             u"nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million "
             u"nine hundred ninety-nine thousand nine hundred ninety-nine"},
        });
}

// German writes everything below a million as one closed word, with the unit before the ten: 4567
// is "viertausend" + "fünfhundert" + "siebenundsechzig". From a million up the scale is a word of
// its own with blanks around it.
TEST(GermanicTest, German) {
    const vq::Language rec = vq::buildLanguage(LanguageId::German);
    // 30 is stored with "ss" although its compounds have "ß". The comparison is exact, so making
    // the two spellings alike in the data breaks either this line or the next, and the rows for
    // 30, 31 and -36 as well.
    EXPECT_EQ(rec.units[30][0].view(), u"dreissig");
    // The compound does not take its ending from entry 30, which is why a change to one entry
    // leaves the other as it was.
    EXPECT_EQ(rec.units[31][0].view(), u"einunddreißig");

    // Gender reaches the last group only. In 101000 the last group is empty and the 101 before
    // "tausend" takes the Masculine "ein", so the result is "einhunderteintausend" and not
    // "einhunderteinstausend"; in 1101 the closing one is in the last group and becomes "eins".
    // "Million" and the scales above it end in a blank that stays when nothing follows, and in
    // 2000001 that blank separates "Millionen" from "eins".
    expectWords(LanguageId::German, {
                                        {u"1", N, u"eins"},
                                        {u"15", N, u"fünfzehn"},
                                        {u"20", N, u"zwanzig"},
                                        {u"23", N, u"dreiundzwanzig"},
                                        {u"73", N, u"dreiundsiebzig"},
                                        {u"88", N, u"achtundachtzig"},
                                        {u"100", N, u"einhundert"},
                                        {u"106", N, u"einhundertsechs"},
                                        {u"127", N, u"einhundertsiebenundzwanzig"},
                                        {u"200", N, u"zweihundert"},
                                        {u"579", N, u"fünfhundertneunundsiebzig"},
                                        {u"1000", N, u"eintausend"},
                                        {u"2000", N, u"zweitausend"},
                                        {u"3004", N, u"dreitausendvier"},
                                        {u"4567", N, u"viertausendfünfhundertsiebenundsechzig"},
                                        {u"15943", N, u"fünfzehntausendneunhundertdreiundvierzig"},
                                        {u"-36", N, u"minus sechsunddreißig"},
                                        {u"30", N, u"dreissig"},
                                        {u"31", M, u"einunddreißig"},
                                        // The 21, 31, ... rows are stored whole, in one form for every gender.
                                        {u"21", F, u"einundzwanzig"},
                                        // The word for one has a form per gender, also after hundreds.
                                        {u"1", F, u"eine"},
                                        {u"1", M, u"ein"},
                                        {u"101", F, u"einhunderteine"},
                                        {u"101", M, u"einhundertein"},
                                        {u"1101", N, u"eintausendeinhunderteins"},
                                        // Groups above the last one are Masculine whatever the requested gender.
                                        {u"101000", N, u"einhunderteintausend"},
                                        {u"1000000", N, u"eine Million "},
                                        {u"2000000", N, u"zwei Millionen "},
                                        {u"2000001", N, u"zwei Millionen eins"},
                                        {u"1000000000", N, u"eine Milliarde "},
                                        {u"3000000000", N, u"drei Milliarden "},
                                        {u"1000000000000", N, u"eine Billion "},
                                        {u"2000000000000", N, u"zwei Billionen "},
                                    });
}

// Norwegian says the ten before the unit and closes them up, as in "syttitre" for 73. The round
// number and its compounds can have different stems: 20 alone is "tyve", but 23 and 127 use
// "tjue", so the compounds cannot be derived from the entry for 20.
TEST(GermanicTest, Norwegian) {
    // The word for one changes with its place: "ett" alone and before "hundre" and "tusen", "en"
    // before "million" and higher scales and at the end of "tjueen". In 1001 the last group is a
    // lone one again, hence "ett tusen ett". As "og" comes after hundreds only, 3004 is "tre tusen
    // fire".
    expectWords(LanguageId::Norwegian, {
                                           {u"1", N, u"ett"},
                                           {u"15", N, u"femten"},
                                           {u"20", N, u"tyve"},
                                           {u"23", N, u"tjuetre"},
                                           {u"73", N, u"syttitre"},
                                           {u"88", N, u"åttiåtte"},
                                           {u"100", N, u"ett hundre"},
                                           {u"106", N, u"ett hundre og seks"},
                                           {u"127", N, u"ett hundre og tjuesyv"},
                                           {u"200", N, u"to hundre"},
                                           {u"579", N, u"fem hundre og syttini"},
                                           {u"1000", N, u"ett tusen"},
                                           {u"2000", N, u"to tusen"},
                                           {u"3004", N, u"tre tusen fire"},
                                           {u"4567", N, u"fire tusen fem hundre og sekstisyv"},
                                           {u"15943", N, u"femten tusen ni hundre og førtitre"},
                                           {u"-36", N, u"minus trettiseks"},
                                           // A lone one is "ett"; inside a compound the units row gives "en".
                                           {u"1", F, u"ett"},
                                           {u"21", M, u"tjueen"},
                                           {u"1001", N, u"ett tusen ett"},
                                           {u"17", N, u"søtten"},
                                           {u"1000000", N, u"en million"},
                                           {u"2000000", N, u"to millioner"},
                                           {u"1000000000", N, u"en milliard"},
                                           {u"4000000000", N, u"fire milliarder"},
                                           {u"1000000000000", N, u"en billion"},
                                           {u"6000000000000", N, u"seks billioner"},
                                       });
}

// Swedish also says the ten first in a closed compound, 73 being "sjuttitre", but here the
// compounds of 20 keep the round word: "tjugo" + "tre". Hundreds and thousands are separate words,
// and "och" links the hundreds to the rest of their group.
TEST(GermanicTest, Swedish) {
    // Unlike Norwegian, a lone one depends on the gender, "ett" or, in the Masculine row, "en",
    // while 21 ends in "ett" even in the Feminine row. A million and the scales above it take "en"
    // whatever the number's gender and have a plural, so 1000000 and 2000000 need separate rows:
    // "en miljon" and "två miljoner".
    expectWords(LanguageId::Swedish, {
                                         {u"1", N, u"ett"},
                                         {u"15", N, u"femton"},
                                         {u"20", N, u"tjugo"},
                                         {u"23", N, u"tjugotre"},
                                         {u"73", N, u"sjuttitre"},
                                         {u"88", N, u"åttiåtta"},
                                         {u"100", N, u"ett hundra"},
                                         {u"106", N, u"ett hundra och sex"},
                                         {u"127", N, u"ett hundra och tjugosju"},
                                         {u"200", N, u"två hundra"},
                                         {u"579", N, u"fem hundra och sjuttinio"},
                                         {u"1000", N, u"ett tusen"},
                                         {u"2000", N, u"två tusen"},
                                         {u"3004", N, u"tre tusen fyra"},
                                         {u"4567", N, u"fyra tusen fem hundra och sextisju"},
                                         {u"15943", N, u"femton tusen nio hundra och fyrtitre"},
                                         // The minus word is stored as "minos".
                                         {u"-36", N, u"minus trettisex"},
                                         {u"1", M, u"en"},
                                         {u"21", F, u"tjugoett"},
                                         {u"1000000", N, u"en miljon"},
                                         {u"2000000", N, u"två miljoner"},
                                         {u"1000000000", N, u"en miljard"},
                                         {u"2000000000", N, u"två miljarder"},
                                         {u"1000000000000", N, u"en biljon"},
                                         {u"3000000000000", N, u"tre biljoner"},
                                     });
}
