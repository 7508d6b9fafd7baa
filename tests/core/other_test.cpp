// Esperanto, Finnish, Hindi, Hungarian, Russian and Serbian: numbers spelled through the whole
// speller, the stored cells that carry unusual forms, and the Russian and Serbian plural scale
// words. Every expected text is the concatenation of the stored fragments (with their own leading
// and trailing spaces), tidied as the speller tidies: a leading space removed together with any
// white space after it, runs of spaces reduced to one, trailing spaces kept.
// Russian stress marks are written as \u0301 so that they stay visible.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "test_support.h"

using namespace vq::test::word_tables;

namespace {

// Checks the word tables at three depths: whole numbers go through the speller, single cells are
// read from a freshly built language record, and step words are asked for directly. The whole
// numbers show that fragments join well, while the cells show the leading spaces that tidying
// removes from the start of a text. A ScaleForm row names a step, a count and the word expected
// for them. Step 1 is the thousands, 2 the millions, 3 the milliards and 4 the 10^12 words; step 0
// has no word.
struct ScaleForm {
    int k;
    std::int32_t count;
    std::u16string expected;
};

// Asks for the scale word alone, without the count in front of it, so a wrong plural rule shows up
// apart from mistakes in joining words. One session serves all rows; it is const, so no row can
// affect the next.
void expectScaleForms(LanguageId id, const std::vector<ScaleForm>& forms) {
    const vq::Session s = vq::test::sessionFor(id, Gender::Neuter);
    for (const ScaleForm& f : forms) {
        // The comparison sits in a shared loop, so its own line number would not tell which row
        // failed; the step and count do.
        SCOPED_TRACE("step " + std::to_string(f.k) + ", count " + std::to_string(f.count));
        // Nothing is tidied here, so the expected words keep their leading space. A mismatch does
        // not end the loop, and the remaining forms are still checked.
        EXPECT_EQ(std::u16string(vq::pluralScaleWord(s, f.k, f.count)), f.expected);
    }
}

}  // namespace

// Fragments carry a leading space, which separates them when joined and is dropped at the start:
// 15943 is " dek kvin", " mil", " naŭcent" and " kvardek tri". A single thousand is just "mil",
// but a single million, milliard or 10^12 says its count, "unu". From two on these three take the
// ending -oj, while "mil" does not change. The hundreds are one word, as in "ducent", so no space
// may appear inside them.
TEST(OtherTest, Esperanto) {
    // One form per word, in the Feminine column: every gender reads it.
    expectWords(LanguageId::Esperanto, {
                                           {u"1", N, u"unu"},
                                           {u"15", N, u"dek kvin"},
                                           {u"20", N, u"dudek"},
                                           {u"23", N, u"dudek tri"},
                                           {u"73", N, u"sepdek tri"},
                                           {u"88", N, u"okdek ok"},
                                           {u"100", N, u"cent"},
                                           {u"106", N, u"cent ses"},
                                           {u"127", N, u"cent dudek sep"},
                                           {u"200", N, u"ducent"},
                                           {u"579", N, u"kvincent sepdek naŭ"},
                                           {u"1000", N, u"mil"},
                                           {u"2000", N, u"du mil"},
                                           {u"3004", N, u"tri mil kvar"},
                                           {u"4567", N, u"kvar mil kvincent sesdek sep"},
                                           {u"15943", N, u"dek kvin mil naŭcent kvardek tri"},
                                           {u"-36", N, u"minus tridek ses"},
                                           {u"0", N, u"nulo"},
                                           {u"1", M, u"unu"},
                                           {u"9", F, u"naŭ"},
                                           {u"19", F, u"dek naŭ"},
                                           {u"40", F, u"kvardek"},
                                           {u"99", F, u"naŭdek naŭ"},
                                           {u"900", F, u"naŭcent"},
                                           {u"1001", F, u"mil unu"},
                                           {u"1,000,000", F, u"unu miliono"},
                                           {u"2,000,000", F, u"du milionoj"},
                                           {u"1,000,000,000", F, u"unu miliardo"},
                                           {u"3,000,000,000", F, u"tri miliardoj"},
                                           {u"1,000,000,000,000", F, u"unu duiliono"},
                                           {u"5,000,000,000,000", F, u"kvin duilionoj"},
                                       });

    // Nine is written with U+016D (ŭ) wherever it appears.
    const vq::Language rec = vq::buildLanguage(LanguageId::Esperanto);
    // The escape pins the exact code unit: a plain u followed by a combining breve would look the
    // same but compare unequal. The cell also shows the leading space that the spelled 9 has lost.
    EXPECT_EQ(rec.units[9][0].view(), u" na\u016D");
    // Units are indexed by the number itself up to 99, so the tens are found here and not in a
    // table of their own.
    EXPECT_EQ(rec.units[90][0].view(), u" na\u016Ddek");
    // Hundreds are indexed by their digit: entry 9 is nine hundred.
    EXPECT_EQ(rec.hundreds[9][0].view(), u" na\u016Dcent");
}

// With no spaces stored in the small words, 4567 is simply "neljä", "tuhatta", "viisisataa" and
// "kuusikymmentäseitsemän" run together. A count of one is left out before hundred, thousand and
// the larger steps, and the word changes with the count: "sata" but "kaksisataa", "tuhat" but
// "kaksituhatta". The million words also end in a space. It separates them from what follows, as
// in 1,000,028, and remains at the end of 1,000,000, so the expected text must keep it.
TEST(OtherTest, Finnish) {
    // Compounds are written without spaces; only the million, milliard and 10^12 words carry
    // a leading space, so a number that starts with one of them loses it.
    expectWords(LanguageId::Finnish, {
                                         {u"1", N, u"yksi"},
                                         {u"15", N, u"viisitoista"},
                                         {u"20", N, u"kaksikymmentä"},
                                         {u"23", N, u"kaksikymmentäkolme"},
                                         {u"73", N, u"seitsemänkymmentäkolme"},
                                         {u"88", N, u"kahdeksankymmentäkahdeksan"},
                                         {u"100", N, u"sata"},
                                         {u"106", N, u"satakuusi"},
                                         {u"127", N, u"satakaksikymmentäseitsemän"},
                                         {u"200", N, u"kaksisataa"},
                                         {u"579", N, u"viisisataaseitsemänkymmentäyhdeksän"},
                                         {u"1000", N, u"tuhat"},
                                         {u"2000", N, u"kaksituhatta"},
                                         {u"3004", N, u"kolmetuhattaneljä"},
                                         {u"4567", N, u"neljätuhattaviisisataakuusikymmentäseitsemän"},
                                         {u"15943", N, u"viisitoistatuhattayhdeksänsataaneljäkymmentäkolme"},
                                         {u"-36", N, u"miinus kolmekymmentäkuusi"},
                                         {u"0", N, u"nolla"},
                                         {u"1", M, u"yksi"},
                                         {u"18", F, u"kahdeksantoista"},
                                         {u"28", F, u"kaksikymmentäkahdeksan"},
                                         {u"80", F, u"kahdeksankymmentä"},
                                         {u"98", F, u"yhdeksänkymmentäkahdeksan"},
                                         {u"808", F, u"kahdeksansataakahdeksan"},
                                         {u"1,000,000", F, u"miljoona "},
                                         {u"1,000,028", F, u"miljoona kaksikymmentäkahdeksan"},
                                         {u"2,000,000", F, u"kaksi miljoonaa "},
                                         {u"1,000,000,000", F, u"miljardi "},
                                         {u"3,000,000,000", F, u"kolme miljardia "},
                                         {u"1,000,000,000,000", F, u"biljoona "},
                                         {u"4,000,000,000,000", F, u"neljä biljoonaa "},
                                     });

    // Eight is "kahdeksan" everywhere, in the compounds and the hundreds too.
    const vq::Language rec = vq::buildLanguage(LanguageId::Finnish);
    // Unlike the Esperanto cells, there is no leading space; adding one would split each compound
    // that ends in this word.
    EXPECT_EQ(rec.units[8][0].view(), u"kahdeksan");
    // Each number from 21 to 99 has a cell of its own, so a spelling corrected in one cell does
    // not reach the others; that is why 8, 28, 80 and 800 are looked at separately.
    EXPECT_EQ(rec.units[28][0].view(), u"kaksikymmentäkahdeksan");
    EXPECT_EQ(rec.units[80][0].view(), u"kahdeksankymmentä");
    // The hundreds cell holds the count as well, so 808 is this cell followed by the one for 8.
    EXPECT_EQ(rec.hundreds[8][0].view(), u"kahdeksansataa");
}

// Above the thousands the steps grow by two digits, not three, though the input is typed in groups
// of three. So 12,345,678 is read as 1, 23, 45, 6 and 78: one करोड़, 23 लाख, 45 हज़ार, six hundred
// and 78. A step whose count is zero is left out, which is why 10,000,000 is only एक करोड़. The
// largest number here has fifteen digits and fills each step up to नील with 99. Numbers below one
// hundred have words of their own: 23 is not built from 20 and 3.
TEST(OtherTest, Hindi) {
    // Indian grouping with the speller's own step words; the gender plays no part.
    expectWords(LanguageId::Hindi, {
                                       {u"1", N, u"एक"},
                                       {u"15", N, u"पंद्रह"},
                                       {u"20", N, u"बीस"},
                                       {u"23", N, u"तेईस"},
                                       {u"73", N, u"तिहत्तर"},
                                       {u"88", N, u"अठासी"},
                                       {u"100", N, u"एक सौ"},
                                       {u"106", N, u"एक सौ छः"},
                                       {u"127", N, u"एक सौ सत्ताईस"},
                                       {u"200", N, u"दो सौ"},
                                       {u"579", N, u"पांच सौ उनासी"},
                                       {u"1000", N, u"एक हज़ार"},
                                       {u"2000", N, u"दो हज़ार"},
                                       {u"3004", N, u"तीन हज़ार चार"},
                                       {u"4567", N, u"चार हज़ार पांच सौ सड़सठ"},
                                       {u"15943", N, u"पंद्रह हज़ार नौ सौ तैंतालीस"},
                                       {u"-36", N, u"ऋण छत्तीस"},
                                       {u"0", N, u"शून्य"},
                                       {u"101", M, u"एक सौ एक"},
                                       {u"150", F, u"एक सौ पचास"},
                                       {u"999", F, u"नौ सौ निन्यानवे"},
                                       {u"1001", F, u"एक हज़ार एक"},
                                       {u"1100", F, u"एक हज़ार एक सौ"},
                                       {u"99,999", F, u"निन्यानवे हज़ार नौ सौ निन्यानवे"},
                                       {u"100,000", F, u"एक लाख"},
                                       {u"123,456", F, u"एक लाख तेईस हज़ार चार सौ छप्पन"},
                                       {u"1,000,000", F, u"दस लाख"},
                                       {u"10,000,000", F, u"एक करोड़"},
                                       {u"12,345,678", F, u"एक करोड़ तेईस लाख पैंतालीस हज़ार छः सौ अठहत्तर"},
                                       {u"1,000,000,000", F, u"एक अरब"},
                                       {u"100,000,000,000", F, u"एक खरब"},
                                       {u"10,000,000,000,000", F, u"एक नील"},
                                       {u"123,456,789,012,345", F,
                                        u"बारह नील चौंतीस खरब छप्पन अरब अठहत्तर करोड़ नब्बे लाख बारह हज़ार तीन सौ पैंतालीस"},
                                       {u"999,999,999,999,999", F,
                                        u"निन्यानवे नील निन्यानवे खरब निन्यानवे अरब निन्यानवे करोड़ निन्यानवे लाख निन्यानवे हज़ार "
                                        u"नौ सौ निन्यानवे"},
                                       {u"-5", F, u"ऋण पांच"},
                                       {u"-1,000", F, u"ऋण एक हज़ार"},
                                       {u"-10,000,000,000,000", F, u"ऋण एक नील"},
                                   });

    // A hundred always says its count, "one hundred", alone or followed by tens or units.
    const vq::Language rec = vq::buildLanguage(LanguageId::Hindi);
    // Used when nothing follows the hundred, as in 100 or at the end of 1100. The count is part of
    // the cell, so the speller must not add another "one".
    EXPECT_EQ(rec.hundreds[1][0].view(), u" एक सौ");
    // Used when tens or units follow, as in 106. Both cells hold the same text here, while
    // Hungarian has two different words for two hundred, so a change to one table must be made in
    // the other as well.
    EXPECT_EQ(rec.hundredsJoined[1][0].view(), u" एक सौ");
}

// Above two thousand a hyphen joins the scale word to what follows, as in 3004 and 15943, where
// neither the space after the scale word nor the one before the hundreds remains. With one
// thousand there is no hyphen: 1001 is "ezeregy". A single thousand has no count, but a single
// million does, "egymillió ". The trailing space stays when the scale word comes last, even after
// a minus, as in -1000. Numbers such as 23 cannot be joined from the cells for 20 and 3, because
// "húsz" changes to "huszon".
TEST(OtherTest, Hungarian) {
    // Units and tens have no leading space, the hundreds have one, and the scale words end in a
    // space that is kept at the end of the text.
    expectWords(LanguageId::Hungarian, {
                                           {u"1", N, u"egy"},
                                           {u"15", N, u"tizenöt"},
                                           {u"20", N, u"húsz"},
                                           {u"23", N, u"huszonhárom"},
                                           {u"73", N, u"hetvenhárom"},
                                           {u"88", N, u"nyolcvannyolc"},
                                           {u"100", N, u"száz"},
                                           {u"106", N, u"százhat"},
                                           {u"127", N, u"százhuszonhét"},
                                           {u"200", N, u"kétszáz"},
                                           {u"579", N, u"ötszázhetvenkilenc"},
                                           {u"1000", N, u"ezer "},
                                           {u"2000", N, u"kettőezer "},
                                           {u"3004", N, u"háromezer-négy"},
                                           {u"4567", N, u"négyezer-ötszázhatvanhét"},
                                           {u"15943", N, u"tizenötezer-kilencszáznegyvenhárom"},
                                           {u"-36", N, u"mínusz harminchat"},
                                           {u"0", N, u"null"},
                                           {u"1", M, u"egy"},
                                           {u"10", F, u"tíz"},
                                           {u"50", F, u"ötven"},
                                           {u"39", F, u"harminckilenc"},
                                           {u"139", F, u"százharminckilenc"},
                                           {u"220", F, u"kettőszázhúsz"},
                                           {u"1001", F, u"ezeregy"},
                                           {u"-100", F, u"mínusz száz"},
                                           {u"-1000", F, u"mínusz ezer "},
                                           {u"1,000,000", F, u"egymillió "},
                                           {u"2,000,000", F, u"kettőmillió "},
                                           {u"2,000,200", F, u"kettőmillió-kétszáz"},
                                           {u"1,000,000,000", F, u"egymilliárd "},
                                           {u"3,000,000,000", F, u"hárommilliárd "},
                                           {u"1,000,000,000,000", F, u"egybillió "},
                                           {u"4,000,000,000,000", F, u"négybillió "},
                                       });

    const vq::Language rec = vq::buildLanguage(LanguageId::Hungarian);
    // Two hundred with nothing after it, used for 200 and for the end of 2,000,200.
    EXPECT_EQ(rec.hundreds[2][0].view(), u" kétszáz");
    // The form before tens or units: 220 becomes "kettőszázhúsz". Both cells begin with a space,
    // which is dropped at the start of a text.
    EXPECT_EQ(rec.hundredsJoined[2][0].view(), u" kettőszáz");
}

// Two genders can meet in one number. The count of a step follows the scale word, and only the
// last group follows the gender asked for: 2002 in the Masculine is "две" before the thousands and
// "два" at the end. A lone 1000 and the thousand closing 1,001,000 have no "one" before them,
// whereas 1001 does. A million and a milliard always say it in these rows, but a single 10^12 does
// not. The capital letter of "Минус" is part of the expected text.
TEST(OtherTest, Russian) {
    expectWords(LanguageId::Russian, {
                                         {u"1", N, u"одно\u0301"},
                                         {u"15", N, u"пятна\u0301дцать"},
                                         {u"20", N, u"двадцать"},
                                         {u"23", N, u"два\u0301дцать три"},
                                         {u"73", N, u"се\u0301мьдесят три"},
                                         {u"88", N, u"во\u0301семьдесят во\u0301семь"},
                                         {u"100", N, u"сто"},
                                         {u"106", N, u"сто шесть"},
                                         {u"127", N, u"сто два\u0301дцать семь"},
                                         {u"200", N, u"две\u0301сти"},
                                         {u"579", N, u"пятьсо\u0301т се\u0301мьдесят де\u0301вять"},
                                         {u"1000", N, u"ты\u0301сяча"},
                                         {u"2000", N, u"две ты\u0301сячи"},
                                         {u"3004", N, u"три ты\u0301сячи четыре"},
                                         {u"4567", N, u"четыре ты\u0301сячи пятьсо\u0301т шестьдеся\u0301т семь"},
                                         {u"15943", N, u"пятна\u0301дцать ты\u0301сяч девятьсо\u0301т со\u0301рок три"},
                                         {u"-36", N, u"Минус три\u0301дцать шесть"},
                                         {u"0", N, u"ноль"},
                                         // One and two by gender, alone and inside twenty-one and twenty-two.
                                         {u"1", F, u"одна\u0301"},
                                         {u"1", M, u"оди\u0301н"},
                                         {u"2", F, u"две"},
                                         {u"2", M, u"два"},
                                         {u"2", N, u"два"},
                                         {u"21", F, u"два\u0301дцать одна\u0301"},
                                         {u"21", M, u"два\u0301дцать оди\u0301н"},
                                         {u"21", N, u"два\u0301дцать одно\u0301"},
                                         {u"22", F, u"два\u0301дцать две"},
                                         // Four is unstressed alone, stressed in the listed compounds.
                                         {u"4", F, u"четыре"},
                                         {u"24", F, u"два\u0301дцать четы\u0301ре"},
                                         {u"14", M, u"четы\u0301рнадцать"},
                                         {u"400", F, u"четы\u0301реста"},
                                         {u"-1", F, u"Минус одна\u0301"},
                                         // Thousands are counted in the Feminine whatever the gender; a lone thousand
                                         // followed by more words is preceded by "one".
                                         {u"1001", M, u"одна\u0301 ты\u0301сяча оди\u0301н"},
                                         {u"1,001,000", N, u"оди\u0301н миллио\u0301н ты\u0301сяча"},
                                         {u"2002", M, u"две ты\u0301сячи два"},
                                         {u"11,000", M, u"оди\u0301ннадцать ты\u0301сяч"},
                                         {u"21,000", M, u"два\u0301дцать одна\u0301 ты\u0301сяча"},
                                         // Millions and milliards are counted in the Masculine whatever the gender.
                                         {u"1,000,000", F, u"оди\u0301н миллио\u0301н"},
                                         {u"2,000,000", F, u"два миллио\u0301на"},
                                         {u"5,000,000", F, u"пять миллио\u0301нов"},
                                         {u"1,000,000,000", N, u"оди\u0301н миллиа\u0301рд"},
                                         {u"3,000,000,000", F, u"три миллиа\u0301рда"},
                                         {u"20,000,000,000", F, u"двадцать миллиа\u0301рдов"},
                                         {u"1,000,000,000,000", F, u"триллио\u0301н"},
                                         {u"2,000,000,000,000", F, u"два триллио\u0301на"},
                                         {u"5,000,000,000,000", F, u"пять триллио\u0301нов"},
                                     });

    const vq::Language rec = vq::buildLanguage(LanguageId::Russian);
    // Twenty alone is stored without a stress mark, but the cells for 21 have one. The comparison
    // is exact, so a mark added or lost in either place fails, even though the word reads the
    // same.
    EXPECT_EQ(rec.units[20][0].view(), u" двадцать");
    // Twenty-one is stored whole for each gender and not joined from 20 and 1. The columns are
    // Feminine, Masculine and Neuter, in that order, and this first one also serves as the count
    // in 21,000.
    EXPECT_EQ(rec.units[21][0].view(), u" два\u0301дцать одна\u0301");
    // The Masculine cell gives both the plain 21 of that gender and the count of millions and
    // milliards, whichever gender is asked for.
    EXPECT_EQ(rec.units[21][1].view(), u" два\u0301дцать оди\u0301н");
    // A filled Neuter cell is needed here; were it empty, the reading would fall back to the
    // Masculine word.
    EXPECT_EQ(rec.units[21][2].view(), u" два\u0301дцать одно\u0301");
}

// The teens have to be ruled out before the last digit is looked at. A count of 111 ends in 11 and
// takes the form for many, though its last digit is 1, while 101 ends in 01 and takes the
// singular. In the same way 122 counts as 22 and gets the form for two to four, but 12 does not. A
// count of zero falls under the rest, and step 0 gives an empty word whatever the count.
TEST(OtherTest, RussianScaleForms) {
    // The form follows the last two digits of the count: 1 (not 11), 2-4 (not 12-14), the rest.
    expectScaleForms(LanguageId::Russian,
                     {
                         {1, 2, u" ты\u0301сячи"},     {1, 5, u" ты\u0301сяч"},       {1, 11, u" ты\u0301сяч"},
                         {1, 12, u" ты\u0301сяч"},     {1, 21, u" ты\u0301сяча"},     {1, 22, u" ты\u0301сячи"},
                         {1, 25, u" ты\u0301сяч"},     {1, 101, u" ты\u0301сяча"},    {1, 111, u" ты\u0301сяч"},
                         {1, 122, u" ты\u0301сячи"},   {1, 0, u" ты\u0301сяч"},       {2, 3, u" миллио\u0301на"},
                         {2, 14, u" миллио\u0301нов"}, {2, 31, u" миллио\u0301н"},    {3, 1, u" миллиа\u0301рд"},
                         {3, 4, u" миллиа\u0301рда"},  {3, 20, u" миллиа\u0301рдов"}, {4, 1, u" триллио\u0301н"},
                         {4, 2, u" триллио\u0301на"},  {4, 11, u" триллио\u0301нов"}, {0, 5, u""},
                     });
}

// The word "и" stands only between tens and units, so 127 has it before "седам" but 106 has none.
// In the hundreds the gender asked for chooses between two ways of counting: 100 is "једна
// стотина" in the Feminine and "сто" otherwise. Inside a count of thousands the short hundreds are
// used in any case, so 200,000 is "двеста хиљада" even in the Feminine. A single thousand,
// million, milliard or 10^12 is spelled without "one".
TEST(OtherTest, Serbian) {
    expectWords(LanguageId::Serbian,
                {
                    {u"1", N, u"једно"},
                    {u"15", N, u"петнаест"},
                    {u"20", N, u"двадесет"},
                    {u"23", N, u"двадесет и три"},
                    {u"73", N, u"седамдесет и три"},
                    {u"88", N, u"осамдесет и осам"},
                    {u"100", N, u"сто"},
                    {u"106", N, u"сто шест"},
                    {u"127", N, u"сто двадесет и седам"},
                    {u"200", N, u"двеста"},
                    {u"579", N, u"петсто седамдесет и девет"},
                    {u"1000", N, u"хиљаду"},
                    {u"2000", N, u"две хиљаде"},
                    {u"3004", N, u"три хиљаде четири"},
                    {u"4567", N, u"четири хиљаде петсто шездесет и седам"},
                    {u"15943", N, u"петнаест хиљада деветсто четрдесет и три"},
                    {u"-36", N, u"Минус тридесет и шест"},
                    {u"0", N, u"нула"},
                    {u"1", F, u"једна"},
                    {u"1", M, u"један"},
                    {u"2", F, u"две"},
                    {u"2", M, u"два"},
                    // Twenty-one is stored whole in the Feminine column only, so every gender reads it.
                    {u"21", F, u"двадесет и једна"},
                    {u"21", N, u"двадесет и једно"},
                    {u"22", F, u"двадесет и две"},
                    {u"100", F, u"једна стотина"},
                    {u"100", M, u"сто"},
                    {u"250", F, u"две стотине педесет"},
                    {u"900", F, u"девет стотина"},
                    // Thousands and milliards are counted in the Feminine with the Masculine
                    // hundreds; millions in the Masculine. The scale word follows the count's last
                    // two digits.
                    {u"2002", F, u"две хиљаде две"},
                    {u"21,000", M, u"двадесет и једна хиљада"},
                    {u"22,000", F, u"двадесет и две хиљаде"},
                    {u"101,000", N, u"сто једна хиљада"},
                    {u"102,000", M, u"сто две хиљаде"},
                    {u"200,000", F, u"двеста хиљада"},
                    {u"212,000", F, u"двеста дванаест хиљада"},
                    {u"1,000,000", F, u"милион"},
                    {u"2,000,000", F, u"два милиона"},
                    {u"21,000,000", F, u"двадесет и један милион"},
                    {u"1,000,000,000", F, u"милијарда"},
                    {u"2,000,000,000", F, u"две милијарде"},
                    {u"5,000,000,000", F, u"пет милијарди"},
                    {u"21,000,000,000", F, u"двадесет и једна милијарда"},
                    {u"1,000,000,000,000", F, u"билион"},
                    {u"3,000,000,000,000", F, u"три билиона"},
                    {u"-22", F, u"Минус двадесет и две"},
                });

    // 21-99 follow the decade rule in every gender column; every word is Cyrillic.
    const vq::Language rec = vq::buildLanguage(LanguageId::Serbian);
    // Each gender has its own ending for 21. This column also supplies the count in 21,000 and
    // 21,000,000,000, both counted in the Feminine.
    EXPECT_EQ(rec.units[21][0].view(), u" двадесет и једна");
    // Needed for 21,000,000 as well, because millions are counted in the Masculine even when the
    // Feminine is asked for.
    EXPECT_EQ(rec.units[21][1].view(), u" двадесет и један");
    // Filled, so 21 in the Neuter ends in "једно" and does not fall back to the Masculine.
    EXPECT_EQ(rec.units[21][2].view(), u" двадесет и једно");
    // Entry 3 is the milliard and holds the form for two to four. From five on the word ends in -и
    // instead, so this cell alone cannot serve all plurals.
    EXPECT_EQ(rec.scalePlural[3].view(), u" милијарде");
}

// The steps differ in how many forms they have. The milliard has three: милијарда for 21,
// милијарде for 22 and милијарди for 25. The million has two, since 2 and 5 both give милиона, and
// the thousand uses хиљада for one and for many alike. As the teens go with the rest, 102 gives
// хиљаде but 112 gives хиљада. The form for a count of one is not what a lone 1000 is spelled
// with: there the speller says "хиљаду".
TEST(OtherTest, SerbianScaleForms) {
    // The form follows the count's last two digits, as in Russian: one, two to four, the rest.
    expectScaleForms(LanguageId::Serbian,
                     {
                         {1, 1, u" хиљада"},     {1, 2, u" хиљаде"},    {1, 4, u" хиљаде"},     {1, 5, u" хиљада"},
                         {1, 11, u" хиљада"},    {1, 12, u" хиљада"},   {1, 21, u" хиљада"},    {1, 22, u" хиљаде"},
                         {1, 102, u" хиљаде"},   {1, 112, u" хиљада"},  {2, 21, u" милион"},    {2, 2, u" милиона"},
                         {2, 5, u" милиона"},    {3, 4, u" милијарде"}, {3, 21, u" милијарда"}, {3, 22, u" милијарде"},
                         {3, 25, u" милијарди"}, {4, 101, u" билион"},  {4, 3, u" билиона"},    {4, 105, u" билиона"},
                     });
}
