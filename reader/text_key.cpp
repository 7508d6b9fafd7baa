#include "reader/text_key.h"

#include <algorithm>
#include <array>
#include <memory>

#include "reader/invisible_characters.h"
#include "reader/unicode_tables.h"

namespace vq::reader_detail {

namespace {

// ß and its capital ẞ, which are compared as "ss": "SS" is how ß is written in capitals, and Swiss
// German writes "ss" for it throughout.
constexpr bool isSharpS(std::size_t c) { return c == 0x00DF || c == 0x1E9E; }

// What one unit of a text is to the reader.
enum class UnitClass : std::uint8_t { Letter, Blank, Hyphen, Mark, Refused };

struct UnitTable {
    std::array<char16_t, 0x10000> lower{};
    std::array<UnitClass, 0x10000> kind{};
    // 1: a letter the compared form keeps as it is; 2: a blank; 3: a hyphen. What the speller
    // writes is mostly made of these, and is read in one quick pass.
    std::array<std::uint8_t, 0x10000> plain{};
    UnitTable() {
        for (std::size_t c = 0; c < lower.size(); ++c) {
            lower[c] = static_cast<char16_t>(c);
            // A character that shows nothing (a zero-width space inside a word, a direction mark) is
            // refused where it stands, not at the start of the word that hides it.
            const auto unit = static_cast<char16_t>(c);
            kind[c] = isKeyBlank(unit)             ? UnitClass::Blank
                      : isInvisibleCharacter(unit) ? UnitClass::Refused
                                                   : UnitClass::Letter;
        }
        for (std::size_t i = 0; i < kLowercaseCount; ++i) lower[kLowercase[i].from] = kLowercase[i].to;
        for (char16_t c = 0; c < 0x20; ++c)
            if (c != u'\t') kind[c] = UnitClass::Refused;
        for (char16_t c = 0x7F; c <= 0x9F; ++c) kind[c] = UnitClass::Refused;
        for (char16_t c : {u'-', u'\u2010', u'\u2011'}) kind[c] = UnitClass::Hyphen;
        for (char16_t c = 0x0300; c <= 0x036F; ++c)
            if (!isInvisibleCharacter(c)) kind[c] = UnitClass::Mark;  // the grapheme joiner shows nothing
        // Surrogates are looked at in pairs by the caller; one found alone is refused.
        for (std::size_t c = 0xD800; c <= 0xDFFF; ++c) kind[c] = UnitClass::Refused;
        for (std::size_t c = 0; c < plain.size(); ++c) {
            if (kind[c] == UnitClass::Letter && lower[c] == c && !(c >= 0x0958 && c <= 0x095F) && !isSharpS(c))
                plain[c] = 1;
            if (kind[c] == UnitClass::Blank) plain[c] = 2;
            if (kind[c] == UnitClass::Hyphen) plain[c] = 3;
        }
    }
};

const UnitTable& units() {
    static const std::unique_ptr<UnitTable> table = std::make_unique<UnitTable>();
    return *table;
}

char16_t compose(char16_t base, char16_t mark) {
    const Composition* end = kCompositions + kCompositionCount;
    const Composition* it = std::lower_bound(kCompositions, end, Composition{base, mark, 0},
                                             [](const Composition& a, const Composition& b) {
                                                 return a.base != b.base ? a.base < b.base : a.mark < b.mark;
                                             });
    return it != end && it->base == base && it->mark == mark ? it->composed : 0;
}

// Devanagari letters with a nukta that NFC writes as two units; the speller writes them so.
char16_t devanagariWithoutNukta(char16_t c) {
    static constexpr char16_t kBase[8] = {0x0915, 0x0916, 0x0917, 0x091C, 0x0921, 0x0922, 0x092B, 0x092F};
    return c >= 0x0958 && c <= 0x095F ? kBase[c - 0x0958] : 0;
}

// Whether the text starts with a letter (a pair of surrogates counts as one), past any stress
// marks, which accent no letter there and are dropped.
bool startsLetter(const UnitTable& t, std::u16string_view text) {
    while (!text.empty() && text[0] == 0x0301) text.remove_prefix(1);
    if (text.empty()) return false;
    const char16_t c = text[0];
    if (t.kind[c] == UnitClass::Letter) return true;
    return c >= 0xD800 && c <= 0xDBFF && text.size() > 1 && text[1] >= 0xDC00 && text[1] <= 0xDFFF;
}

// Feeds the compared form of a text to a sink: letter(unit, offset), space(offset), and
// replaceLast(unit) when a mark composes with the letter just given. Stops at a refused unit and
// returns its offset (kNoOffset when the whole text was read).
template <class Sink>
std::size_t normalize(std::u16string_view text, bool hyphenIsBlank, Sink& sink) {
    const UnitTable& t = units();
    bool pendingSpace = false;
    bool any = false;
    bool afterLetter = false;  // the unit before is a letter (or a mark on one)
    char16_t last = 0;         // the last letter given, while a mark may still compose with it
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        UnitClass kind = t.kind[c];
        if (kind == UnitClass::Hyphen && hyphenIsBlank) {
            // A hyphen stands for the space between two words, so it stands between two letters:
            // one before a word is read as a minus sign, and one after a word or beside a blank
            // is no break the speller writes.
            if (!afterLetter || i + 1 == text.size() || !startsLetter(t, text.substr(i + 1))) return i;
            kind = UnitClass::Blank;
        }
        switch (kind) {
            case UnitClass::Blank:
                pendingSpace = any;
                afterLetter = false;
                last = 0;
                continue;
            case UnitClass::Refused:
                // A pair is a letter of its own, unless it shows nothing (a tag character).
                if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF && !isInvisiblePair(c, text[i + 1])) {
                    if (pendingSpace) sink.space(i);
                    pendingSpace = false;
                    sink.letter(c, i);
                    sink.letter(text[i + 1], i);
                    ++i;
                    any = true;
                    afterLetter = true;
                    last = 0;
                    continue;
                }
                return i;
            case UnitClass::Mark:
                if (last != 0) {
                    if (const char16_t composed = compose(last, c)) {
                        sink.replaceLast(composed);
                        last = composed;
                        continue;
                    }
                }
                if (c == 0x0301) continue;  // a stress mark, read or not
                break;
            default: break;
        }
        if (pendingSpace) sink.space(i);
        pendingSpace = false;
        any = true;
        afterLetter = true;
        if (isSharpS(c)) {
            sink.letter(u's', i);
            sink.letter(u's', i);
            last = 0;
            continue;
        }
        if (const char16_t base = devanagariWithoutNukta(c)) {
            sink.letter(base, i);
            sink.letter(0x093C, i);
            last = 0;
            continue;
        }
        last = t.lower[c];
        sink.letter(last, i);
    }
    return kNoOffset;
}

struct KeySink {
    TextKey& key;
    void letter(char16_t c, std::size_t at) {
        key.units += c;
        key.origin.push_back(static_cast<std::uint32_t>(at));
        key.letters += c;
        key.letterOrigin.push_back(static_cast<std::uint32_t>(at));
    }
    void space(std::size_t at) {
        key.units += u' ';
        key.origin.push_back(static_cast<std::uint32_t>(at));
    }
    void replaceLast(char16_t c) {
        key.units.back() = c;
        key.letters.back() = c;
    }
};

// Writes through a pointer into room made beforehand: a unit of text gives at most two.
struct UnitsSink {
    char16_t* out;
    void letter(char16_t c, std::size_t) { *out++ = c; }
    void space(std::size_t) { *out++ = u' '; }
    void replaceLast(char16_t c) { out[-1] = c; }
};

struct LettersSink {
    char16_t* out;
    void letter(char16_t c, std::size_t) { *out++ = c; }
    void space(std::size_t) {}
    void replaceLast(char16_t c) { out[-1] = c; }
};

template <class Sink>
std::size_t appendWith(std::u16string_view text, bool hyphenIsBlank, std::u16string& out) {
    const std::size_t start = out.size();
    out.resize(start + 2 * text.size());
    Sink sink{out.data() + start};
    const std::size_t refused = normalize(text, hyphenIsBlank, sink);
    out.resize(static_cast<std::size_t>(sink.out - out.data()));
    return refused;
}

}  // namespace

void makeTextKey(std::u16string_view text, bool hyphenIsBlank, TextKey& key) {
    key.units.clear();
    key.origin.clear();
    key.letters.clear();
    key.letterOrigin.clear();
    KeySink sink{key};
    key.refusedAt = normalize(text, hyphenIsBlank, sink);
}

void appendKeyUnits(std::u16string_view text, bool hyphenIsBlank, std::u16string& out) {
    appendWith<UnitsSink>(text, hyphenIsBlank, out);
}

std::size_t appendKeyLetters(std::u16string_view text, bool hyphenIsBlank, std::u16string& out) {
    // Text of lowercase letters and blanks alone, with no mark to compose: the letters as they are.
    const UnitTable& t = units();
    const std::size_t start = out.size();
    out.resize(start + text.size());
    char16_t* o = out.data() + start;
    // Without a branch per unit: every unit is written, and the end moves past letters only.
    // A hyphen that is not between two letters goes the long way, which says where it stands.
    const unsigned hyphenKind = hyphenIsBlank ? 2 : 0;
    unsigned refused = 0;
    unsigned before = 2;  // what the unit before is: a blank before the text
    for (const char16_t c : text) {
        const unsigned plain = t.plain[c];
        refused |= static_cast<unsigned>(plain == 3 && before != 1) | static_cast<unsigned>(before == 3 && plain != 1);
        before = plain;
        const unsigned kind = plain == 3 ? hyphenKind : plain;
        *o = c;
        o += kind & 1;
        refused |= kind == 0;
    }
    refused |= before == 3;
    const bool plain = refused == 0;
    if (plain) {
        out.resize(static_cast<std::size_t>(o - out.data()));
        return kNoOffset;
    }
    out.resize(start);
    return appendWith<LettersSink>(text, hyphenIsBlank, out);
}

}  // namespace vq::reader_detail
