#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <clocale>
#include <cstring>
#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/choices.h"
#include "cli/rows.h"
#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "currency/countries.h"
#include "data/codes.h"
#include "data/language_source.h"
#include "engine/engine.h"
#include "engine/integer_request.h"
#include "reader/amount_reader.h"
#include "reader/reading_parts.h"
#include "reader/word_check.h"
#include "reader/word_reader.h"
#include "velquorant/version.h"

namespace vq::cli {

namespace {

constexpr char kProgram[] = "velquorant-cli: ";

// One UTF-16 unit, or nothing.
std::optional<char16_t> singleUnit(std::string_view utf8) {
    const std::u16string u = fromUtf8(utf8);
    if (u.size() != 1 || u[0] == 0xFFFD) return std::nullopt;
    return u[0];
}

struct SeparatorPair {
    char16_t thousand = u',';
    char16_t decimal = u'.';
};

// The regional separators, each falling back to "," and "." when the locale has none or one that
// is not a single UTF-16 unit.
SeparatorPair systemSeparators() {
    SeparatorPair r;
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* conv = std::localeconv();
        if (conv && conv->thousands_sep)
            if (auto c = singleUnit(conv->thousands_sep)) r.thousand = *c;
        if (conv && conv->decimal_point)
            if (auto c = singleUnit(conv->decimal_point)) r.decimal = *c;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (r.thousand == r.decimal) r.thousand = r.decimal == u',' ? u'.' : u',';
    return r;
}

std::u16string_view trimmed(std::u16string_view t) {
    while (!t.empty() && isWhiteAroundNumber(t.front())) t.remove_prefix(1);
    while (!t.empty() && isWhiteAroundNumber(t.back())) t.remove_suffix(1);
    return t;
}

// A line with nothing to read or check: blanks alone. A control character is something, and is
// refused where it stands.
bool isBlankLine(std::u16string_view t) {
    for (const char16_t c : t)
        if (c != u' ' && c != u'\t' && c != u'\r') return false;
    return true;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The status notes of a run, each written once at the end with the number of further inputs
// that got it.
class NoteTally {
  public:
    void add(std::u16string_view note, std::size_t input) {
        for (Entry& e : entries_)
            if (e.note == note) {
                ++e.count;
                return;
            }
        entries_.push_back({std::u16string(note), input, 1});
    }
    void write(std::string& err, std::string_view what) const {
        for (const Entry& e : entries_) {
            std::u16string_view note = e.note;
            while (!note.empty() && note.front() == u' ') note.remove_prefix(1);
            err += kProgram;
            err += std::string(what) + " " + std::to_string(e.input) + ": ";
            appendUtf8(err, note);
            if (e.count > 1)
                err += " (and " + grouped(e.count - 1) + " more " + std::string(what) + (e.count > 2 ? "s)" : ")");
            err += '\n';
        }
    }
    static std::string grouped(std::size_t n) {
        std::string digits = std::to_string(n), r;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i != 0 && (digits.size() - i) % 3 == 0) r += ',';
            r += digits[i];
        }
        return r;
    }

  private:
    struct Entry {
        std::u16string note;
        std::size_t input;
        std::size_t count;
    };
    std::vector<Entry> entries_;
};

enum class Source { Arguments, Lines, Find };

// What is done with each input: numbers spelled, words read back, or "number<TAB>words" checked.
enum class Mode { Spell, Read, Check };

void appendAscii(std::u16string& out, std::string_view ascii) {
    for (char c : ascii) out += static_cast<char16_t>(c);
}

struct Plan {
    Session session;
    Mode mode = Mode::Spell;
    bool amounts = false;
    bool wordsOnly = false;
    Format format = Format::Text;
    Source source = Source::Lines;
    bool quiet = false;
    bool header = false;
    std::string_view eol = "\n";
    std::vector<std::string> arguments;
};

// The layouts in which a plain number (a sign and digits) is written without the general path.
enum class PlainLayout { None, Words, Text, Csv };

// Whether any of the language's words holds a character that the text layout escapes (a control
// character) or that CSV quotes: the plain path writes the words as they are, so it is taken only
// where that is what the general path writes too.
bool wordsHoldAny(const Language& lang, std::u16string_view characters) {
    auto holds = [&](const auto& cell) { return cell.view().find_first_of(characters) != std::u16string_view::npos; };
    auto rowsHold = [&](const auto& rows) {
        for (const GenderRow& row : rows)
            for (const WordCell& cell : row)
                if (holds(cell)) return true;
        return false;
    };
    if (holds(lang.zeroWord) || holds(lang.minusWord) || rowsHold(lang.units) || rowsHold(lang.hundreds) ||
        rowsHold(lang.hundredsJoined) || rowsHold(lang.scaleSingular))
        return true;
    for (const WordCell& cell : lang.scalePlural)
        if (holds(cell)) return true;
    return false;
}

bool isControlUnit(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

PlainLayout plainLayoutFor(const Plan& plan, const Language& lang) {
    static constexpr std::u16string_view kControls =
        u"\u0001\u0002\u0003\u0004\u0005\u0006\u0007\u0008\u0009\u000A\u000B\u000C\u000D\u000E\u000F\u0010"
        u"\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019\u001A\u001B\u001C\u001D\u001E\u001F\u007F"
        u"\u0080\u0081\u0082\u0083\u0084\u0085\u0086\u0087\u0088\u0089\u008A\u008B\u008C\u008D\u008E\u008F"
        u"\u0090\u0091\u0092\u0093\u0094\u0095\u0096\u0097\u0098\u0099\u009A\u009B\u009C\u009D\u009E\u009F";
    const char16_t separator = lang.thousandSeparator;
    if (isControlUnit(separator) || (separator >= 0xD800 && separator <= 0xDFFF) || wordsHoldAny(lang, kControls))
        return PlainLayout::None;
    if (plan.format == Format::Text) return plan.wordsOnly ? PlainLayout::Words : PlainLayout::Text;
    if (plan.format == Format::Csv && separator != u'"' && !wordsHoldAny(lang, u"\",")) return PlainLayout::Csv;
    return PlainLayout::None;
}

// One run over the inputs: translates each, writes it in the chosen layout, counts the notes.
class Translator {
  public:
    Translator(Plan& plan, OutputBuffer& out) : plan_(plan), s_(plan.session), out_(out) {
        auto special = [](char16_t c) { return c <= u' ' || c == u'+' || c == u'-' || isDigit(c); };
        if (!plan.amounts && !special(s_.userThousandSeparator) && !special(s_.userDecimalSeparator))
            plainLayout_ = plainLayoutFor(plan, s_.currentLanguage);
        if (plainLayout_ != PlainLayout::None) {
            const char16_t separator = s_.currentLanguage.thousandSeparator;
            languageSeparator_ = toUtf8(std::u16string_view(&separator, 1));
            spellingNote_ = separator != s_.userThousandSeparator;
        }
        if (plan.header) {
            if (plan.mode == Mode::Read)
                writeFieldNames(out_, plan.format, {"input", "number", "value", "note"}, plan.eol);
            else if (plan.mode == Mode::Check)
                writeFieldNames(out_, plan.format, {"input", "result", "says", "needs", "at", "note"}, plan.eol);
            else
                writeHeader(out_, plan.format, plan.eol);
        }
    }

    // One line of input or one argument, as typed.
    void input(std::string_view bytes) {
        ++inputs_;
        if (plan_.mode == Mode::Read) return readBack(bytes);
        if (plan_.mode == Mode::Check) return check(bytes);
        if (plainLayout_ != PlainLayout::None && plainInput(bytes)) return;
        assignFromUtf8(text_, bytes);
        const std::u16string_view t = trimmed(text_);
        if (t.empty()) {
            blank(text_);
            return;
        }
        translate(text_, t, false);
    }

    // Every number of one line of free text.
    void findIn(std::string_view bytes) {
        assignFromUtf8(line_, bytes);
        findNumbersInLine(s_, line_, [&](std::u16string_view token) {
            ++inputs_;
            found_ = true;
            translate(token, token, true);
        });
    }

    bool found() const { return found_; }
    std::size_t inputs() const { return inputs_; }
    std::size_t noted() const { return noted_; }
    const NoteTally& statusNotes() const { return statusNotes_; }

    // One line of words (--read): the number they name, or where they stop making sense.
    void readBack(std::string_view bytes) {
        assignFromUtf8(text_, bytes);
        if (isBlankLine(text_)) return blank(text_);
        number_.clear(), plain_.clear(), note_.clear();
        words_ = text_;
        const PastedWords pasted = readAsPasted(words_);
        const Reading r = readText(pasted.body);
        if (r.ok)
            formatReading(r, number_, plain_);
        else
            cannotRead(pasted, r, u"cannot read: ", note_);
        if (!r.ok) ++noted_;
        if (plan_.format == Format::Text || plan_.format == Format::Plain) {
            writeEscaped(out_, !r.ok ? std::u16string_view(note_) : plan_.format == Format::Plain ? plain_ : number_);
            out_.bytes(plan_.eol);
        } else {
            writeFields(out_, plan_.format,
                        {{"input", text_, false}, {"number", number_}, {"value", plain_}, {"note", note_}}, plan_.eol);
        }
    }

    // One line "number<TAB>words" (--check): ok, or what the words say against what the number needs.
    void check(std::string_view bytes) {
        assignFromUtf8(text_, bytes);
        if (isBlankLine(text_)) return blank(text_);
        note_.clear(), number_.clear(), plain_.clear(), at_.clear();
        std::u16string_view result = u"ok", needs;
        const std::u16string_view line = text_;
        const std::size_t tab = line.find(u'\t');
        const std::u16string_view typed = trimmed(line.substr(0, tab));
        if (tab == std::u16string_view::npos) {
            result = u"cannot read";
            note_ = u"cannot read: no tab between the number and the words";
        } else if (typed.empty()) {
            result = u"cannot read";
            note_ = u"cannot read: no number before the tab";
        } else if (const std::u16string_view none = noDigitsNote(typed, plan_.amounts); !none.empty()) {
            result = u"cannot read";
            note_ = u"cannot read the number: ";
            note_ += none;
        } else if (const Entry e = entryFor(typed, typed, false, false); e.refused || e.words.empty()) {
            // The number is spelled as the default layout (and the Check Words dialog) spells it,
            // its thousand separators checked, not as --words spells it.
            result = u"cannot read";
            note_ = u"cannot read the number: ";
            note_ += e.refused ? refusalNote(e.note) : kNotValidIntegerNote;
        } else if (const std::u16string cut =
                       plan_.amounts ? cutDecimalsNote(s_, typed) : std::u16string(droppedDecimalsNote(s_, typed));
                   e.warned || !cut.empty() || !wholePartFractionNote(s_, typed).empty()) {
            // The words would be those of another number than the one typed (its decimals or
            // exponent, or decimals beyond the currency's, left out): no answer is "ok".
            result = u"cannot read";
            note_ = u"cannot read the number: ";
            const bool readInPart = e.warned || cut.empty();  // a fraction or an exponent in its whole part
            note_ += readInPart
                         ? std::u16string(u"with these separators it reads only in part, or with an exponent; ") +
                               std::u16string(kCheckThousandSeparatorNote)
                         : cut;
        } else {
            needed_ = e.words;
            needs = needed_;
            words_ = line.substr(tab + 1);
            const PastedWords pasted = readAsPasted(words_);
            const std::u16string_view words = pasted.words;
            const std::size_t differs = firstDifference(pasted.body, needs, s_.currentLanguage.languageId);
            if (differs != std::u16string_view::npos) {
                const Reading r = readText(pasted.body);
                if (r.ok) {
                    result = u"differs";
                    formatReading(r, number_, plain_);
                    appendAscii(at_, std::to_string(characterNumberAt(words, pasted.lead + differs)));
                    note_ = u"differs at character ";
                    note_ += at_;
                    appendWord(note_, words, pasted.lead + differs);
                    note_ += u": the words say ";
                    note_ += plan_.format == Format::Plain ? plain_ : number_;
                } else {
                    result = u"cannot read";
                    appendAscii(at_, std::to_string(characterNumberAt(words, pasted.lead + r.errorOffset)));
                    cannotRead(pasted, r, u"cannot read the words: ", note_);
                }
                note_ += u"; ";
                note_ += typed;
                note_ += u" needs \"";
                note_ += needs;
                note_ += u'"';
            }
        }
        const bool ok = result == u"ok";
        if (!ok) ++noted_;
        if (plan_.format == Format::Text || plan_.format == Format::Plain) {
            writeEscaped(out_, ok ? result : std::u16string_view(note_));
            out_.bytes(plan_.eol);
        } else {
            writeFields(out_, plan_.format,
                        {{"input", line, false},
                         {"result", result, false},
                         {"says", number_},
                         {"needs", ok ? std::u16string_view{} : needs},
                         {"at", at_},
                         {"note", note_}},
                        plan_.eol);
        }
    }

  private:
    // What the reader says of a text: a number (an amount with --country) or where it stopped.
    struct Reading {
        bool ok = false;
        bool negative = false;
        std::int64_t magnitude = 0;
        std::int32_t subunits = 0;
        std::size_t errorOffset = 0;
        std::u16string errorWord;
    };

    Reading readText(std::u16string_view words) const {
        Reading r;
        if (plan_.amounts) {
            AmountReading a = readAmountWords(words, s_.currentCountry.countryIndex);
            r = {a.ok, a.negative, a.units, a.subunits, a.errorOffset, std::move(a.errorWord)};
        } else {
            WordReading w = readWords(words, s_.currentLanguage.languageId, s_.currentGender);
            const bool negative = w.value < 0;
            r = {w.ok, negative, negative ? -w.value : w.value, 0, w.errorOffset, std::move(w.errorWord)};
        }
        return r;
    }

    // The number read, as the language (the country, for amounts) writes it and as bare digits.
    void formatReading(const Reading& r, std::u16string& number, std::u16string& plain) const {
        plain.clear();
        appendAscii(plain, std::to_string(r.magnitude));
        if (plan_.amounts) {
            AmountReading a;
            a.negative = r.negative;
            a.units = r.magnitude;
            a.subunits = r.subunits;
            number = amountAsWritten(s_.currentCountry, a);
            const auto width = static_cast<std::size_t>(s_.currentCountry.subunitDigits());
            const std::string sub = std::to_string(r.subunits);
            plain += u'.';
            plain.append(width - std::min(sub.size(), width), u'0');
            appendAscii(plain, sub);
        } else {
            number = integerAsWritten(s_.currentLanguage, r.negative ? -r.magnitude : r.magnitude);
        }
        if (r.negative) plain.insert(0, 1, u'-');
    }

    // "cannot read: "zwei" at character 5", or that the words end too soon; and where the words
    // are those of a number in another gender ("оди́н" read in the feminine), which --gender reads
    // them.
    void cannotRead(const PastedWords& pasted, const Reading& r, std::u16string_view lead, std::u16string& note) const {
        note = lead;
        appendStopPlace(note, pasted.words, pasted.lead + r.errorOffset, r.errorWord);
        if (plan_.amounts) return;  // an amount's gender is its currency's
        const OtherGenderReading other =
            readInAnotherGender(pasted.body, s_.currentLanguage.languageId, s_.currentGender);
        if (!other.found) return;
        note += u" (with --gender ";
        appendAscii(note, genderName(other.gender));
        note += u" they read as ";
        if (plan_.format == Format::Plain)
            appendAscii(note, std::to_string(other.value));
        else
            note += integerAsWritten(s_.currentLanguage, other.value);
        note += u')';
    }

    // " ("thirty-five")", the word at a difference, or " (the words end there)".
    static void appendWord(std::u16string& note, std::u16string_view words, std::size_t offset) {
        const std::u16string_view word = reader_detail::wordAt(words, offset);
        if (word.empty()) {
            note += u" (the words end there)";
            return;
        }
        note += u" (\"";
        note += quotedWord(word);
        note += u"\")";
    }

    // A line that is only a sign and up to 18 digits, the common input of a number file, is
    // written straight into the output in UTF-8: its words from the UTF-8 copy of the language's
    // words, and in the window's layout and CSV its number regrouped as the language writes it.
    // The bytes are those the general path writes for the same line (a test compares the two).
    bool plainInput(std::string_view b) {
        if (!b.empty() && b.back() == '\r') b.remove_suffix(1);
        const std::size_t signs = !b.empty() && (b[0] == '-' || b[0] == '+') ? 1 : 0;
        const std::size_t digits = b.size() - signs;
        if (digits == 0 || digits > 18) return false;
        std::int64_t value = 0;
        for (std::size_t i = signs; i < b.size(); ++i) {
            const unsigned d = static_cast<unsigned>(b[i]) - '0';
            if (d > 9) return false;
            value = value * 10 + static_cast<std::int64_t>(d);
        }
        if (b[0] == '-') value = -value;

        // The most any row takes besides the words: the input, the number with its separators,
        // the quotes, commas, line ends and the note.
        constexpr std::size_t kRoomBesides = 256;
        char* w = out_.room(kSpelledValueUtf8Room + kRoomBesides);
        if (plainLayout_ == PlainLayout::Words) {
            char* const words = w;
            w = writeSpelledValueUtf8(s_, value, w);
            if (*words == '(') ++noted_;  // out of range
            w = put(w, plan_.eol);
            out_.advance(w);
            return true;
        }

        if (spellingNote_) statusNotes_.add(kDifferentSpellingNote, inputs_);
        const bool csv = plainLayout_ == PlainLayout::Csv;
        if (csv) {
            w = put(w, b);
            *w++ = ',';
        }
        const bool quoteNumber = csv && languageSeparator_ == "," && digits > 3;
        if (quoteNumber) *w++ = '"';
        w = putRegrouped(w, b.substr(0, signs), b.substr(signs));
        if (quoteNumber) *w++ = '"';
        w = csv ? put(w, ",") : put(w, plan_.eol);
        char* const words = w;
        w = writeSpelledValueUtf8(s_, value, w);
        const bool refused = *words == '(';  // out of range
        if (refused) ++noted_;
        if (csv) {
            if (refused) {  // the note in its own column, the words' empty
                const std::string_view note(words, static_cast<std::size_t>(w - words));
                std::memmove(words + 1, note.data(), note.size());
                *words = ',';
                w = words + 1 + note.size();
            } else {
                w = put(w, ",");
            }
            w = put(w, "\r\n");
        } else {
            w = put(w, plan_.eol);
            w = put(w, plan_.eol);
        }
        out_.advance(w);
        return true;
    }

    static char* put(char* w, std::string_view bytes) {
        for (char c : bytes) *w++ = c;
        return w;
    }

    // The sign, then the digits with the language's thousand separator before each of the last
    // four groups of three, as the window regroups them (a longer number keeps more digits in
    // front).
    char* putRegrouped(char* w, std::string_view sign, std::string_view digits) const {
        w = put(w, sign);
        const std::size_t groups = std::min<std::size_t>(4, (digits.size() - 1) / 3);
        const std::size_t first = digits.size() - 3 * groups;
        w = put(w, digits.substr(0, first));
        for (std::size_t i = first; i < digits.size(); i += 3) {
            w = put(w, languageSeparator_);
            w = put(w, digits.substr(i, 3));
        }
        return w;
    }

    void blank(std::u16string_view input) {
        // Rows of words read or checked keep the line as it came: nothing of it is lost.
        const std::u16string_view t = plan_.mode == Mode::Spell ? trimmed(input) : input;
        if (plan_.format == Format::Text || plan_.format == Format::Plain) {
            // One line out per line in with --words, --read and --check; the window's layout shows
            // nothing for nothing typed.
            if (plan_.wordsOnly || plan_.mode != Mode::Spell) out_.bytes(plan_.eol);
        } else if (plan_.mode == Mode::Read) {
            writeFields(out_, plan_.format, {{"input", t, false}, {"number", {}}, {"value", {}}, {"note", {}}},
                        plan_.eol);
        } else if (plan_.mode == Mode::Check) {
            writeFields(out_, plan_.format,
                        {{"input", t, false}, {"result", {}}, {"says", {}}, {"needs", {}}, {"at", {}}, {"note", {}}},
                        plan_.eol);
        } else {
            writeRow(out_, plan_.format, Row{t, {}, {}, {}}, plan_.eol);
        }
    }

    // What the speller makes of one number: the number as the language writes it, and the words or
    // the note that refuses them.
    struct Entry {
        std::u16string_view number, words, note;
        bool refused = false, warned = false;
    };

    Entry entryFor(std::u16string_view raw, std::u16string_view t, bool found, bool wordsOnly) {
        s_.statusText.clear();
        if (readsOnlySwapped(s_, t, plan_.amounts)) {
            // Read with the chosen separators this is another number, or none; with the two
            // swapped it is a number. Which one was meant is the user's to say.
            entry_ = t;
            entry_ += u"\r\n";
            entry_ += swappedNote(s_.userThousandSeparator, s_.userDecimalSeparator);
        } else if (plan_.amounts) {
            entry_ = spellAmount(s_, t);
        } else if (found) {
            entry_.clear();
            appendIntegerEntry(s_, t, entry_);
        } else if (wordsOnly) {
            entry_ = t;
            entry_ += u"\r\n";
            scratch_ = raw;
            appendSpelledInteger(s_, scratch_, entry_);
        } else {
            s_.inputText = t;
            s_.outputText.clear();
            translateIntegerInput(s_);
            entry_ = s_.outputText;
        }
        Entry e;
        std::u16string_view second;
        const std::size_t cut = entry_.find(u"\r\n");
        e.number = std::u16string_view(entry_).substr(0, cut);
        if (cut != std::u16string::npos) second = std::u16string_view(entry_).substr(cut + 2);
        while (!second.empty() && (second.back() == u'\r' || second.back() == u'\n')) second.remove_suffix(1);
        if (const std::size_t more = second.find(u"\r\n"); more != std::u16string_view::npos)
            second = second.substr(0, more);

        e.refused = !second.empty() && second.front() == u'(';
        e.words = e.refused ? std::u16string_view{} : second;
        e.note = e.refused ? undoubled(second) : std::u16string_view{};
        // The integer part was spelled, but the text read as a fraction or an exponent: a warning
        // beside the words.
        e.warned = !e.refused && s_.statusText == kCheckThousandSeparatorNote;
        if (e.warned) e.note = s_.statusText;
        // A check writes no number in the language's format beside the one typed: the note that
        // the two are written differently says nothing of it.
        const bool aboutOutput = s_.statusText == kDifferentSpellingNote || s_.statusText == kDifferentFormatNote;
        if (!s_.statusText.empty() && !(plan_.mode == Mode::Check && aboutOutput))
            statusNotes_.add(s_.statusText, inputs_);
        return e;
    }

    void translate(std::u16string_view raw, std::u16string_view t, bool found) {
        const Entry e = entryFor(raw, t, found, plan_.wordsOnly);
        const std::u16string_view number = e.number, words = e.words, note = e.note;
        const bool refused = e.refused;
        if (refused || e.warned) ++noted_;

        if (plan_.format != Format::Text) {
            writeRow(out_, plan_.format, Row{t, number, words, note}, plan_.eol);
        } else if (plan_.wordsOnly) {
            writeEscaped(out_, refused ? note : words);
            out_.bytes(plan_.eol);
        } else {
            writeEscaped(out_, number);
            out_.bytes(plan_.eol);
            writeEscaped(out_, refused ? note : words);
            out_.bytes(plan_.eol);
            out_.bytes(plan_.eol);
        }
    }

    // The speller quotes the rest of a text that is no number, and the note quotes it again:
    // ("a4" is not a valid number) reads better than (""a4"" is not a valid number).
    std::u16string_view undoubled(std::u16string_view note) {
        static constexpr std::u16string_view kOpen = u"(\"\"", kClose = u"\"\" is not a valid number)";
        if (!note.starts_with(kOpen) || !note.ends_with(kClose) || note.size() < kOpen.size() + kClose.size())
            return note;
        noteScratch_ = u"(\"";
        noteScratch_ += note.substr(kOpen.size(), note.size() - kOpen.size() - kClose.size());
        noteScratch_ += u"\" is not a valid number)";
        return noteScratch_;
    }

    Plan& plan_;
    Session& s_;
    OutputBuffer& out_;
    PlainLayout plainLayout_ = PlainLayout::None;
    std::string languageSeparator_;  // in UTF-8
    bool spellingNote_ = false;      // the language's thousand separator is not the input's
    std::u16string text_, line_, entry_, scratch_, noteScratch_;
    std::u16string number_, plain_, note_, at_, needed_;  // one line read back or checked
    std::u16string words_;                                // its words, line breaks read as blanks (readAsPasted)
    std::size_t inputs_ = 0, noted_ = 0;
    bool found_ = false;
    NoteTally statusNotes_;
};

std::string errorText(int error) { return std::generic_category().message(error); }

// Writes what is left and says on standard error why a write or read failed.
int finish(OutputBuffer& out, ByteSink& err, int readError, int status) {
    const int writeError = out.flush();
    if (writeError != 0) {
        err.write(std::string(kProgram) + "write error: " + errorText(writeError) + "\n");
        return kExitInputOutput;
    }
    if (readError != 0) {
        err.write(std::string(kProgram) + "read error: " + errorText(readError) + "\n");
        return kExitInputOutput;
    }
    return status;
}

int usage(ByteSink& err, const std::string& message) {
    err.write(kProgram + message + "\nRun with --help for usage.\n");
    return kExitUsage;
}

void listLanguages(OutputBuffer& out, std::string_view eol) {
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        out.bytes(std::to_string(i) + "\t" + std::string(data::languageTags(id).preferred) + "\t");
        out.utf8(data::languageName(id));
        out.bytes(eol);
    }
}

void listCountries(OutputBuffer& out, std::string_view eol) {
    for (int i = 0; i < kCountryCount; ++i) {
        const data::CountryCodes& codes = data::countryCodes(i);
        out.bytes(std::to_string(i) + "\t" + std::string(codes.alpha2) + "\t" + std::string(codes.alpha3) + "\t" +
                  std::string(codes.currency.empty() ? "-" : codes.currency) + "\t");
        out.utf8(countryName(i));
        out.bytes(eol);
    }
}

constexpr char kFooter[] =
    R"(Input: without NUMBER, standard input is read, one number per line. With --country the input
separators default to the country's, otherwise to the system's (falling back to "," and ".");
--thousand and --decimal override them. A number that the chosen separators cannot read but the
swapped pair can ("1.234,56" with "," and ".") is refused, never read as another number.

Formats: text is the window's layout (the number in the language's format, the words, an empty
line), or one line of words per input with --words. tsv, csv and json write one row per input:
the input, the number as the language writes it, the words, and the note if any (csv as RFC 4180
with CR LF, json as JSON Lines with null for no words or no note). Control characters from the
input are written as \xHH (\u00HH in JSON; tab, CR and LF as \t, \r and \n in tsv), and
invisible ones (zero-width characters and joiners, the soft hyphen, direction marks and
overrides, variation selectors, tag characters, fillers, line and paragraph separators, a byte
order mark) as \uHHHH, one beyond U+FFFF as the two halves of its pair (\uDB40\uDC41).

Reading back: with --read each input is the words of a number in the language (and gender), or
with --country of an amount, as velquorant writes them; letter case, runs of blanks, a line
break inside the words (a lone CR, U+2028, U+2029; LF too in an argument), a hyphen for the
space between two words (Latin letters), the stress mark U+0301 (of Russian and Serbian, and
anywhere it accents no letter) and NFC/NFD forms do not matter. The number is written as the
language (the country) writes it, or as bare digits with --format plain; rows hold the input, the
number, the bare value and the note.
Words that do not name a number are answered with "cannot read:", the word and its character
(counted from 1) where reading stopped, and the --gender that reads them where they are the words
of a number in another gender.
With --check each input is "NUMBER<TAB>WORDS" (an amount and its words with --country): the
answer is "ok", or "differs at character N" (counted in the words, from 1): the number the words
say and the words the number needs, or "cannot read" with where and why. A number whose words would leave part of it out (a
fraction or an exponent without --country; decimals beyond the currency's, or not digits) is not
checked. Rows hold the input, the result (ok, differs, cannot read), the number the words say,
the words needed, the character and the note.

Status notes go to standard error once each, at the end, with the count of further inputs.

Exit status:
  0  every input was translated
  1  at least one input got a note (a refusal, or a warning beside its words), or --find found no
     number, or with --read or --check words could not be read or differ; every input is still
     answered
  2  usage error: an unknown option, language, country or gender, a bad separator
  3  reading the input or writing the output failed, or a line needs more memory than there is
     (a message says why); the output is incomplete)";

}  // namespace

int runCli(int argc, const char* const* argv, ByteSource& in, ByteSink& outSink, ByteSink& err) {
    CLI::App app{"Writes integers and money amounts out in words, in 22 languages.", "velquorant-cli"};
    app.set_version_flag("-V,--version", std::string("velquorant-cli ") + VELQUORANT_VERSION);
    std::string languageText, genderText, thousandText, decimalText, countryText, formatText = "text";
    bool wordsOnly = false, find = false, crlf = false, listLanguagesFlag = false, listCountriesFlag = false,
         quiet = false, header = false, readFlag = false, checkFlag = false;
    std::vector<std::string> numbers;
    auto* languageOption = app.add_option("-l,--language", languageText,
                                          "Language: a name as --list-languages shows it (any case), its number "
                                          "0-21 or a BCP 47 tag (de, en-GB, pt-BR, ja-Latn). Default: English (US)");
    auto* genderOption = app.add_option("-g,--gender", genderText,
                                        "feminine, masculine, neuter, f, m, n or 0-2. "
                                        "Default: neuter");
    auto* thousandOption = app.add_option("-t,--thousand", thousandText,
                                          "Thousand separator of the input (one "
                                          "character)");
    auto* decimalOption = app.add_option("-d,--decimal", decimalText, "Decimal separator of the input (one character)");
    auto* countryOption = app.add_option("-c,--country", countryText,
                                         "Translate money amounts of this country: a name as --list-countries shows "
                                         "it, its number 0-98, an ISO 3166 code (ES, ESP) or, where one country "
                                         "matches, an ISO 4217 code. The country decides the language");
    app.add_flag("-w,--words", wordsOnly, "Only the words, one line per input (text format)");
    app.add_option("-f,--format", formatText,
                   "Output format: text, tsv, csv or json; with --read or --check also plain (numbers as bare "
                   "digits)")
        ->check(CLI::IsMember({"text", "plain", "tsv", "csv", "json"}));
    app.add_flag("--header", header, "Begin tsv and csv output with a row of column names");
    auto* findOption = app.add_flag("-F,--find", find, "Translate every number found in the text on standard input");
    auto* readOption = app.add_flag("-r,--read", readFlag,
                                    "Read words back: each input is the words of a number (an amount with "
                                    "--country); the number is written");
    auto* checkOption = app.add_flag("-k,--check", checkFlag,
                                     "Check each input \"NUMBER<TAB>WORDS\" (an amount with --country): ok, or "
                                     "where the words differ, what they say and the words the number needs");
    readOption->excludes(checkOption);
    readOption->excludes(findOption);
    checkOption->excludes(findOption);
    app.add_flag("-q,--quiet", quiet, "Write no status notes to standard error");
    app.add_flag("--crlf", crlf, "End lines with CR LF instead of LF");
    app.add_flag("--list-languages", listLanguagesFlag, "List the languages: number, BCP 47 tag, name");
    app.add_flag("--list-countries", listCountriesFlag,
                 "List the countries: number, ISO 3166 alpha-2 and alpha-3, ISO 4217 code, name");
    auto* numbersOption = app.add_option(
        "NUMBER", numbers,
        "Numbers to translate (words with --read, lines with --check); without any, one per line is read from "
        "standard input");
    findOption->excludes(numbersOption);
    app.footer(kFooter);

    OutputBuffer out(outSink);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out.bytes(app.help());
        return finish(out, err, 0, kExitTranslated);
    } catch (const CLI::CallForVersion&) {
        out.bytes(app.version());
        out.byte('\n');
        return finish(out, err, 0, kExitTranslated);
    } catch (const CLI::ParseError& e) {
        return usage(err, e.what());
    }

    const std::string_view eol = crlf ? "\r\n" : "\n";
    if (listLanguagesFlag || listCountriesFlag) {
        if (listLanguagesFlag) listLanguages(out, eol);
        if (listCountriesFlag) listCountries(out, eol);
        return finish(out, err, 0, kExitTranslated);
    }

    Plan plan;
    plan.wordsOnly = wordsOnly;
    plan.quiet = quiet;
    plan.header = header;
    plan.eol = eol;
    plan.format = formatText == "tsv"     ? Format::Tsv
                  : formatText == "csv"   ? Format::Csv
                  : formatText == "json"  ? Format::Json
                  : formatText == "plain" ? Format::Plain
                                          : Format::Text;
    plan.mode = readFlag ? Mode::Read : checkFlag ? Mode::Check : Mode::Spell;
    plan.source = find ? Source::Find : numbers.empty() ? Source::Lines : Source::Arguments;
    if (plan.format == Format::Plain && plan.mode == Mode::Spell)
        return usage(err, "--format plain goes with --read or --check");
    if (wordsOnly && plan.mode != Mode::Spell)
        return usage(err, "--words does not go with --read or --check: they write one line per input already");
    if (wordsOnly && plan.format != Format::Text)
        return usage(err, "--words is a layout of the text format; tsv, csv and json always hold the words");
    if (header && plan.format != Format::Tsv && plan.format != Format::Csv)
        return usage(err, "--header goes with --format tsv or csv");

    std::optional<LanguageId> language;
    if (languageOption->count() > 0) {
        const Choice<LanguageId> c = chooseLanguage(languageText);
        if (!c.value) return usage(err, c.problem + "; --list-languages shows them all");
        language = c.value;
    }
    Session& session = plan.session;
    if (language) session.currentLanguage = buildLanguage(*language);  // English (US) is already there
    if (genderOption->count() > 0) {
        const Choice<Gender> c = chooseGender(genderText);
        if (!c.value) return usage(err, c.problem);
        if (countryOption->count() > 0)
            return usage(err, "--gender does not go with --country: the currency decides the gender");
        session.currentGender = *c.value;
    }
    const bool thousandGiven = thousandOption->count() > 0, decimalGiven = decimalOption->count() > 0;
    // The system's pair is read only where it is used: loading the locale costs part of a short run.
    SeparatorPair separators;
    if (countryOption->count() == 0 && !(thousandGiven && decimalGiven)) separators = systemSeparators();
    if (countryOption->count() > 0) {
        const Choice<int> c = chooseCountry(countryText, language);
        if (!c.value) return usage(err, c.problem + "; --list-countries shows them all");
        const Country row = buildCountry(*c.value);
        if (language && row.languageId != *language)
            return usage(err, describeCountry(*c.value) + " spells its amounts in " + describeLanguage(row.languageId) +
                                  "; leave out --language");
        plan.amounts = true;
        session.decimalSeparatorInNumber = true;
        applyCountry(session, *c.value);
        separators = {row.thousandSeparator, row.decimalSeparator};
    }
    session.userThousandSeparator = separators.thousand;
    session.userDecimalSeparator = separators.decimal;
    if (thousandGiven) {
        const auto c = singleUnit(thousandText);
        if (!c) return usage(err, "--thousand takes exactly one character");
        if (partOfNumber(*c)) return usage(err, "--thousand cannot be a digit, a sign or an exponent's e");
        session.userThousandSeparator = *c;
    }
    if (decimalGiven) {
        const auto c = singleUnit(decimalText);
        if (!c) return usage(err, "--decimal takes exactly one character");
        if (partOfNumber(*c)) return usage(err, "--decimal cannot be a digit, a sign or an exponent's e");
        session.userDecimalSeparator = *c;
    }
    if (session.userThousandSeparator == session.userDecimalSeparator) {
        // With one separator given, the other one makes way as the window's fields do: "." and ","
        // swap; any other equal pair is refused.
        const SeparatorChange change =
            thousandGiven && decimalGiven
                ? SeparatorChange{.clash = true, .otherField = 0, .showMessage = true, .message = {}}
                : applySeparatorField(
                      session, thousandGiven ? SeparatorField::Thousand : SeparatorField::Decimal,
                      std::u16string(1, thousandGiven ? session.userThousandSeparator : session.userDecimalSeparator));
        if (change.showMessage) return usage(err, "Decimal and thousand separators cannot be the same.");
    }

    Translator translator(plan, out);
    int readError = 0;
    std::size_t taken = 0;  // arguments or lines begun
    try {
        if (plan.source == Source::Arguments) {
            for (const std::string& n : numbers) {
                ++taken;
                translator.input(n);
            }
        } else {
            LineReader lines(in, &out);
            std::string_view line;
            while (out.error() == 0 && (++taken, lines.next(line))) {
                if (plan.source == Source::Find) {
                    translator.findIn(line);
                } else {
                    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
                    translator.input(line);
                }
            }
            readError = lines.error();
        }
    } catch (const std::bad_alloc&) {
        // An input too long for the memory at hand (a line of hundreds of megabytes): what came
        // before it is written, and the run ends there with a message, never an abort.
        finish(out, err, readError, kExitInputOutput);
        err.write(std::string(kProgram) + (plan.source == Source::Arguments ? "argument " : "line ") +
                  std::to_string(taken) + ": out of memory; the output ends before it\n");
        return kExitInputOutput;
    }

    int status = translator.noted() > 0 ? kExitNoted : kExitTranslated;
    std::string notes;
    if (!plan.quiet) {
        translator.statusNotes().write(notes, plan.source == Source::Lines ? "line" : "number");
        const std::string_view what = plan.mode == Mode::Read    ? " inputs cannot be read\n"
                                      : plan.mode == Mode::Check ? " inputs differ or cannot be read\n"
                                                                 : " inputs got a note\n";
        if (translator.noted() > 0)
            notes += kProgram + NoteTally::grouped(translator.noted()) + " of " +
                     NoteTally::grouped(translator.inputs()) + std::string(what);
    }
    if (plan.source == Source::Find && !translator.found() && readError == 0) {
        if (!plan.quiet) notes += std::string(kProgram) + "the text does not contain numbers.\n";
        status = kExitNoted;
    }
    const int result = finish(out, err, readError, status);
    if (!notes.empty() && result != kExitInputOutput) err.write(notes);
    return result;
}

int runCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    StreamSource source(in);
    StreamSink outSink(out), errSink(err);
    return runCli(argc, argv, source, outSink, errSink);
}

}  // namespace vq::cli
