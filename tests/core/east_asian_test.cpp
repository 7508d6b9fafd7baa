// Chinese, Japanese (romaji) and Japanese (kanji): numbers counted in myriads (10^4, 10^8, 10^12),
// each group of up to four digits written with the language's digit words and followed by its
// myriad word. Chinese writes the zero filler 零 where digits are skipped inside the number, once
// per run; the Japanese variants never write a zero inside a number. The gender plays no part.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "test_support.h"

namespace {

using vq::Gender;
using vq::LanguageId;

// The case tables use all three genders although the expected words do not depend on them. In each
// language "1" is checked as both neuter and masculine with the same result, so a gender column
// that wrongly took effect there would show.
constexpr Gender F = Gender::Feminine;
constexpr Gender M = Gender::Masculine;
constexpr Gender N = Gender::Neuter;

using Case = vq::test::WordCase;
using vq::test::expectWords;

}  // namespace

// The words follow groups of four digits counted from the right, whatever the grouping of the
// input. 15943 splits into 1 and 5943, giving 壹 with 万, then 伍仟玖佰肆拾叄. 10,000,100 splits into 1000
// and 0100: 壹仟万, then the filler for the missing thousands digit, then 壹佰. 1,000,010,000 splits
// into 10, 0001 and 0000: 壹拾億, a single 零 for three skipped digits, 壹万, and nothing at all for the
// last group.
TEST(EastAsianTest, Chinese) {
    // Numbers come both bare and with commas, and the commas mark threes while the words count in
    // fours, so 100,000 is ten myriads, 壹拾万. The character 零 has two roles: it is the whole answer
    // for 0 and the filler inside longer numbers. It must not trail, so 3000 is just 叄仟. The
    // largest case has fifteen digits, split 999, 9999, 9999, 9999, and so uses all three myriad
    // words with no filler.
    expectWords(LanguageId::Chinese,
                {
                    {u"1", N, u"壹"},
                    {u"15", N, u"壹拾伍"},
                    {u"20", N, u"貳拾"},
                    {u"23", N, u"貳拾叄"},
                    {u"73", N, u"柒拾叄"},
                    {u"88", N, u"捌拾捌"},
                    {u"100", N, u"壹佰"},
                    {u"106", N, u"壹佰零陸"},
                    {u"127", N, u"壹佰貳拾柒"},
                    {u"200", N, u"貳佰"},
                    {u"579", N, u"伍佰柒拾玖"},
                    {u"1000", N, u"壹仟"},
                    {u"2000", N, u"貳仟"},
                    {u"3004", N, u"叄仟零肆"},
                    {u"4567", N, u"肆仟伍佰陸拾柒"},
                    {u"15943", N, u"壹万伍仟玖佰肆拾叄"},
                    {u"-36", N, u"負叄拾陸"},
                    {u"0", N, u"零"},
                    {u"1", M, u"壹"},
                    // A tens digit 1 keeps its digit word.
                    {u"10", F, u"壹拾"},
                    {u"11", F, u"壹拾壹"},
                    {u"76", F, u"柒拾陸"},
                    {u"101", F, u"壹佰零壹"},
                    {u"110", F, u"壹佰壹拾"},
                    {u"300", F, u"叄佰"},
                    {u"600", F, u"陸佰"},
                    // Skipped hundreds and tens give a single filler; fillers at the end of a group go.
                    {u"1001", F, u"壹仟零壹"},
                    {u"1005", F, u"壹仟零伍"},
                    {u"1010", F, u"壹仟零壹拾"},
                    {u"1100", F, u"壹仟壹佰"},
                    {u"3000", F, u"叄仟"},
                    {u"8000", F, u"捌仟"},
                    {u"10,000", F, u"壹万"},
                    {u"10,001", F, u"壹万零壹"},
                    {u"20,000", F, u"貳万"},
                    {u"100,000", F, u"壹拾万"},
                    {u"1,000,000", F, u"壹佰万"},
                    {u"10,000,000", F, u"壹仟万"},
                    {u"10,000,100", F, u"壹仟万零壹佰"},
                    {u"100,000,000", F, u"壹億"},
                    {u"300,000,000", F, u"叄億"},
                    {u"1,000,010,000", F, u"壹拾億零壹万"},
                    {u"1,000,000,000,000", F, u"壹兆"},
                    {u"2,000,000,000,000", F, u"貳兆"},
                    // A group without a thousands digit takes the filler whenever any group before it was
                    // written, even across a group of zero.
                    {u"100,000,001", F, u"壹億零壹"},
                    {u"1,050,000,000,000", F, u"壹兆零伍佰億"},
                    {u"1,000,000,010,000", F, u"壹兆零壹万"},
                    {u"-5", F, u"負伍"},
                    {u"-1000", F, u"負壹仟"},
                    {u"999,999,999,999,999", F, u"玖佰玖拾玖兆玖仟玖佰玖拾玖億玖仟玖佰玖拾玖万玖仟玖佰玖拾玖"},
                });
}

// The digit one is dropped before ten, hundred and thousand but kept before a myriad word: 1000 is
// "sen", 10,000 is "iti man", and 10,000,000 is "sen man", because its group is 1000. Some
// hundreds change their sound, as in "san byaku", "roppyaku" and "happyaku", so they cannot be
// built from digit plus "hyaku"; the thousands checked here stay regular, as in "san sen" and
// "hati sen". Skipped digits leave no trace: 100,000,001 is "iti oku iti". The last expected text
// is two adjacent literals, and the space ending the first one keeps "oku" and "kyuu" apart.
TEST(EastAsianTest, JapaneseRomaji) {
    // Every fragment starts with a space; only the leading one is removed.
    expectWords(LanguageId::JapaneseRomaji,
                {
                    {u"1", N, u"iti"},
                    {u"15", N, u"zyuu go"},
                    {u"20", N, u"ni zyuu"},
                    {u"23", N, u"ni zyuu san"},
                    {u"73", N, u"nana zyuu san"},
                    {u"88", N, u"hati zyuu hati"},
                    {u"100", N, u"hyaku"},
                    {u"106", N, u"hyaku roku"},
                    {u"127", N, u"hyaku ni zyuu nana"},
                    {u"200", N, u"ni hyaku"},
                    {u"579", N, u"go hyaku nana zyuu kyuu"},
                    {u"1000", N, u"sen"},
                    {u"2000", N, u"ni sen"},
                    {u"3004", N, u"san sen yon"},
                    {u"4567", N, u"yon sen go hyaku roku zyuu nana"},
                    {u"15943", N, u"iti man go sen kyuu hyaku yon zyuu san"},
                    {u"-36", N, u"mainasu san zyuu roku"},
                    {u"0", N, u"rei"},
                    {u"1", M, u"iti"},
                    {u"10", F, u"zyuu"},
                    {u"11", F, u"zyuu iti"},
                    {u"76", F, u"nana zyuu roku"},
                    {u"101", F, u"hyaku iti"},
                    {u"110", F, u"hyaku zyuu"},
                    {u"300", F, u"san byaku"},
                    {u"600", F, u"roppyaku"},
                    {u"800", F, u"happyaku"},
                    {u"1001", F, u"sen iti"},
                    {u"1005", F, u"sen go"},
                    {u"1010", F, u"sen zyuu"},
                    {u"1100", F, u"sen hyaku"},
                    {u"3000", F, u"san sen"},
                    {u"8000", F, u"hati sen"},
                    {u"10,000", F, u"iti man"},
                    {u"10,001", F, u"iti man iti"},
                    {u"20,000", F, u"ni man"},
                    {u"100,000", F, u"zyuu man"},
                    {u"1,000,000", F, u"hyaku man"},
                    {u"10,000,000", F, u"sen man"},
                    {u"10,000,100", F, u"sen man hyaku"},
                    {u"100,000,000", F, u"iti oku"},
                    {u"100,000,001", F, u"iti oku iti"},
                    {u"300,000,000", F, u"san oku"},
                    {u"1,000,010,000", F, u"zyuu oku iti man"},
                    // The 10^12 word is the plural cell "chou", also after one.
                    {u"1,000,000,000,000", F, u"iti chou"},
                    {u"2,000,000,000,000", F, u"ni chou"},
                    {u"1,050,000,000,000", F, u"iti chou go hyaku oku"},
                    {u"-5", F, u"mainasu go"},
                    {u"-1000", F, u"mainasu sen"},
                    {u"999,999,999,999,999", F,
                     u"kyuu hyaku kyuu zyuu kyuu chou kyuu sen kyuu hyaku kyuu zyuu kyuu oku "
                     u"kyuu sen kyuu hyaku kyuu zyuu kyuu man kyuu sen kyuu hyaku kyuu zyuu kyuu"},
                });
}

// Groups and drops the digit one as the romaji variant does, but joins the words without spaces.
// 1000 is 千 and 10,000 is 壱万, while 10,000,000 is 千万. One, two and three use the formal characters
// 壱, 弐 and 参, and the other digits the everyday ones, so 3004 is 参千四 with both kinds side by side.
TEST(EastAsianTest, JapaneseKanji) {
    // Without a filler, the myriad words alone show where a group ends. 1,050,000,000,000 splits
    // into 1, 0500, 0000 and 0000 and reads 壱兆五百億: the missing thousands digit and both zero
    // groups are passed over. 1,000,010,000 splits into 10, 0001 and 0000 and reads 拾億壱万. The
    // minus word マイナス also joins directly to the number, as in マイナス五, where romaji has a space.
    expectWords(LanguageId::JapaneseKanji,
                {
                    {u"1", N, u"壱"},
                    {u"15", N, u"拾五"},
                    {u"20", N, u"弐拾"},
                    {u"23", N, u"弐拾参"},
                    {u"73", N, u"七拾参"},
                    {u"88", N, u"八拾八"},
                    {u"100", N, u"百"},
                    {u"106", N, u"百六"},
                    {u"127", N, u"百弐拾七"},
                    {u"200", N, u"弐百"},
                    {u"579", N, u"五百七拾九"},
                    {u"1000", N, u"千"},
                    {u"2000", N, u"弐千"},
                    {u"3004", N, u"参千四"},
                    {u"4567", N, u"四千五百六拾七"},
                    {u"15943", N, u"壱万五千九百四拾参"},
                    {u"-36", N, u"マイナス参拾六"},
                    {u"0", N, u"〇"},
                    {u"1", M, u"壱"},
                    {u"10", F, u"拾"},
                    {u"11", F, u"拾壱"},
                    // Seventy-six, eighty-six and ninety-six are stored ending in seven.
                    {u"75", F, u"七拾五"},
                    {u"76", F, u"七拾七"},
                    {u"77", F, u"七拾七"},
                    {u"86", F, u"八拾七"},
                    {u"96", F, u"九拾七"},
                    {u"101", F, u"百壱"},
                    {u"110", F, u"百拾"},
                    {u"300", F, u"参百"},
                    {u"600", F, u"六百"},
                    {u"1001", F, u"千壱"},
                    {u"1005", F, u"千五"},
                    {u"1010", F, u"千拾"},
                    {u"1100", F, u"千百"},
                    {u"3000", F, u"参千"},
                    {u"8000", F, u"八千"},
                    {u"10,000", F, u"壱万"},
                    {u"10,001", F, u"壱万壱"},
                    {u"20,000", F, u"弐万"},
                    {u"100,000", F, u"拾万"},
                    {u"1,000,000", F, u"百万"},
                    {u"10,000,000", F, u"千万"},
                    {u"10,000,100", F, u"千万百"},
                    {u"100,000,000", F, u"壱億"},
                    {u"100,000,001", F, u"壱億壱"},
                    {u"300,000,000", F, u"参億"},
                    {u"1,000,010,000", F, u"拾億壱万"},
                    {u"1,000,000,000,000", F, u"壱兆"},
                    {u"2,000,000,000,000", F, u"弐兆"},
                    {u"1,050,000,000,000", F, u"壱兆五百億"},
                    {u"-5", F, u"マイナス五"},
                    {u"-1000", F, u"マイナス千"},
                    {u"999,999,999,999,999", F, u"九百九拾九兆九千九百九拾九億九千九百九拾九万九千九百九拾九"},
                });
}
