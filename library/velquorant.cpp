// The library's calls over the core. Each speller keeps one Session, built when the speller is made
// and never changed afterwards; the calls that must write a session (a typed number is cleaned in
// place, the status line is set) work on a copy of it, so that concurrent calls share nothing
// mutable. Texts are converted to UTF-16 on the way in and back to UTF-8 on the way out, here and
// nowhere else.

#include "velquorant/velquorant.h"

#include <optional>
#include <string>

#include "cli/choices.h"
#include "cli/utf8.h"
#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "currency/countries.h"
#include "data/codes.h"
#include "data/language_source.h"
#include "engine/engine.h"
#include "engine/speller.h"
#include "reader/amount_reader.h"
#include "reader/word_check.h"
#include "reader/word_reader.h"
#include "velquorant/version.h"

namespace velquorant {

namespace {

using vq::cli::fromUtf8;
using vq::cli::toUtf8;

vq::Gender coreGender(Gender g) {
    switch (g) {
        case Gender::feminine: return vq::Gender::Feminine;
        case Gender::masculine: return vq::Gender::Masculine;
        case Gender::neuter: break;
    }
    return vq::Gender::Neuter;
}

// UTF-16 units of the text and, for each unit, the byte offset in the UTF-8 text it came from
// (one more entry for the end), so that numbers found in the UTF-16 text can be given back as
// byte ranges of the caller's text. Bad bytes become U+FFFD, one per bad piece, as fromUtf8 does.
struct MappedText {
    std::u16string units;
    std::vector<std::size_t> offsets;
};

MappedText mapUtf8(std::string_view text) {
    MappedText m;
    m.units.reserve(text.size());
    m.offsets.reserve(text.size() + 1);
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto unit = [&](char16_t u, std::size_t at) {
        m.units.push_back(u);
        m.offsets.push_back(at);
    };
    while (i < n) {
        const unsigned c = p[i];
        if (c < 0x80) {
            unit(static_cast<char16_t>(c), i++);
            continue;
        }
        int extra = 0;
        char32_t cp = 0, min = 0;
        if ((c & 0xE0) == 0xC0)
            extra = 1, cp = c & 0x1F, min = 0x80;
        else if ((c & 0xF0) == 0xE0)
            extra = 2, cp = c & 0x0F, min = 0x800;
        else if ((c & 0xF8) == 0xF0)
            extra = 3, cp = c & 0x07, min = 0x10000;
        else {
            unit(0xFFFD, i++);
            continue;
        }
        std::size_t j = i + 1;
        bool whole = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (p[j] & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            cp = (cp << 6) | (p[j] & 0x3F);
        }
        if (!whole || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            unit(0xFFFD, i);
            i = whole ? j : (j > i + 1 ? j : i + 1);
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(static_cast<char16_t>(0xD800 + (cp >> 10)), i);
            unit(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)), i);
        } else {
            unit(static_cast<char16_t>(cp), i);
        }
        i = j;
    }
    m.offsets.push_back(n);
    return m;
}

// The speller quotes the rest of a text that is no number, and the note quotes it again:
// ("a4" is not a valid number) reads better than (""a4"" is not a valid number).
std::u16string undoubled(std::u16string_view note) {
    static constexpr std::u16string_view kOpen = u"(\"\"", kClose = u"\"\" is not a valid number)";
    if (!note.starts_with(kOpen) || !note.ends_with(kClose) || note.size() < kOpen.size() + kClose.size())
        return std::u16string(note);
    std::u16string r = u"(\"";
    r += note.substr(kOpen.size(), note.size() - kOpen.size() - kClose.size());
    r += u"\" is not a valid number)";
    return r;
}

// An entry as the core builds it for the output area ("number", CR LF, "words" or a note in
// parentheses, more lines after) split into a result, the way the companion's rows show it.
Words splitEntry(std::u16string_view entry, std::u16string_view statusText) {
    const std::size_t cut = entry.find(u"\r\n");
    std::u16string_view number = entry.substr(0, cut), second;
    if (cut != std::u16string_view::npos) second = entry.substr(cut + 2);
    if (const std::size_t more = second.find(u"\r\n"); more != std::u16string_view::npos)
        second = second.substr(0, more);
    while (!second.empty() && (second.back() == u'\r' || second.back() == u'\n')) second.remove_suffix(1);
    Words w;
    w.number = toUtf8(number);
    if (!second.empty() && second.front() == u'(') {
        w.note = toUtf8(undoubled(second));
    } else {
        w.words = toUtf8(second);
        // The integer part was spelled, but the text read as a fraction or an exponent.
        if (statusText == vq::kCheckThousandSeparatorNote) w.note = toUtf8(statusText);
    }
    return w;
}

Words refusal(std::string_view input, const std::string& note) {
    Words w;
    w.number = std::string(input);
    w.note = note;
    return w;
}

std::u16string_view trimmed(std::u16string_view t) {
    while (!t.empty() && t.front() <= u' ') t.remove_prefix(1);
    while (!t.empty() && t.back() <= u' ') t.remove_suffix(1);
    return t;
}

// Sets the session's input separators from the caller's, where given: one UTF-16 unit each. With
// only one given and equal to the other's default, the other makes way as the window's fields do
// ("." and "," swap). Returns a note when refused.
std::string applySeparators(vq::Session& s, Separators input) {
    auto single = [](std::string_view text, char16_t& to) {
        const std::u16string u = fromUtf8(text);
        if (u.size() != 1 || u[0] == 0xFFFD) return false;
        to = u[0];
        return true;
    };
    const bool thousandGiven = !input.thousand.empty(), decimalGiven = !input.decimal.empty();
    if (thousandGiven && !single(input.thousand, s.userThousandSeparator))
        return "the thousand separator must be one character";
    if (decimalGiven && !single(input.decimal, s.userDecimalSeparator))
        return "the decimal separator must be one character";
    if (thousandGiven && vq::partOfNumber(s.userThousandSeparator))
        return "the thousand separator cannot be a digit, a sign or an exponent's e";
    if (decimalGiven && vq::partOfNumber(s.userDecimalSeparator))
        return "the decimal separator cannot be a digit, a sign or an exponent's e";
    if (s.userThousandSeparator == s.userDecimalSeparator) {
        const vq::SeparatorChange change =
            thousandGiven && decimalGiven
                ? vq::SeparatorChange{.clash = true, .otherField = 0, .showMessage = true, .message = {}}
                : vq::applySeparatorField(
                      s, thousandGiven ? vq::SeparatorField::Thousand : vq::SeparatorField::Decimal,
                      std::u16string(1, thousandGiven ? s.userThousandSeparator : s.userDecimalSeparator));
        if (change.showMessage) return "Decimal and thousand separators cannot be the same.";
    }
    return {};
}

// Words to read: the caller's UTF-8 as UTF-16, with each unit's byte offset, and the part between
// the blanks and line breaks at either end, kept as a place in the text (a view would follow a
// short text's units nowhere when the text is moved).
struct WordsToRead {
    MappedText text;
    std::size_t lead = 0;    // units before the body
    std::size_t length = 0;  // units of the body
    std::u16string_view body() const { return std::u16string_view(text.units).substr(lead, length); }
};

WordsToRead wordsToRead(std::string_view words) {
    WordsToRead w{mapUtf8(words)};
    // As the Check Words dialog takes pasted words: words from a wrapped text read as they stand.
    const vq::PastedWords pasted = vq::readAsPasted(w.text.units);
    w.lead = pasted.lead;
    w.length = pasted.body.size();
    return w;
}

// A number that reads only with the two separators swapped is refused with the note that says so:
// that refusal, or nothing for any other number.
std::optional<Words> swappedRefusal(const vq::Session& s, std::u16string_view typed, bool amount) {
    if (!vq::readsOnlySwapped(s, typed, amount)) return std::nullopt;
    Words w;
    w.number = toUtf8(typed);
    w.note = toUtf8(vq::swappedNote(s.userThousandSeparator, s.userDecimalSeparator));
    return w;
}

// Where and why reading stopped, the offset given in the body of the words; the note as the
// companion writes it: cannot read: "zwei" at character 5.
Reading notRead(const WordsToRead& w, std::size_t bodyOffset, std::u16string_view word) {
    Reading r;
    const std::size_t at = w.lead + bodyOffset;
    r.offset = w.text.offsets[at < w.text.units.size() ? at : w.text.units.size()];
    r.word = toUtf8(word);
    std::u16string note = u"cannot read: ";
    if (w.body().empty())
        note += u"no words";
    else  // the word shown as the companion shows it: a control or invisible character spelt out
        vq::appendStopPlace(note, w.text.units, at, vq::shownText(word));
    r.note = toUtf8(note);
    return r;
}

}  // namespace

std::string_view version() noexcept { return VELQUORANT_VERSION; }

std::vector<Language> languages() {
    std::vector<Language> r;
    r.reserve(vq::kLanguageCount);
    for (int i = 0; i < vq::kLanguageCount; ++i) {
        const auto id = static_cast<vq::LanguageId>(i);
        r.push_back({i, std::string(vq::data::languageTags(id).preferred), toUtf8(vq::data::languageName(id))});
    }
    return r;
}

std::vector<Country> countries() {
    std::vector<Country> r;
    r.reserve(vq::kCountryCount);
    for (int i = 0; i < vq::kCountryCount; ++i) {
        const vq::data::CountryCodes& codes = vq::data::countryCodes(i);
        const vq::Country row = vq::buildCountry(i);
        r.push_back({i, toUtf8(vq::countryName(i)), std::string(codes.alpha2), std::string(codes.alpha3),
                     std::string(codes.currency), static_cast<int>(row.languageId),
                     toUtf8(std::u16string(1, row.thousandSeparator)),
                     toUtf8(std::u16string(1, row.decimalSeparator))});
    }
    return r;
}

Lookup findLanguage(std::string_view language) {
    // A bare "en" or "pt" names two of the languages; a program asking for it gets the one that
    // CLDR's likely subtags give (en -> en-US, pt -> pt-BR), as ICU and the platforms' locale
    // pickers do. The companion, where a person types, asks which one instead.
    auto bare = [&](std::string_view tag) {
        return language.size() == tag.size() && (language[0] | 0x20) == tag[0] && (language[1] | 0x20) == tag[1];
    };
    if (bare("en")) language = "en-US";
    if (bare("pt")) language = "pt-BR";
    const vq::cli::Choice<vq::LanguageId> c = vq::cli::chooseLanguage(language);
    if (!c.value) return {-1, c.problem};
    return {static_cast<int>(*c.value), {}};
}

Lookup findGender(std::string_view gender) {
    const vq::cli::Choice<vq::Gender> c = vq::cli::chooseGender(gender);
    if (!c.value) return {-1, c.problem};
    return {static_cast<int>(*c.value), {}};
}

Lookup findCountry(std::string_view country, std::string_view language) {
    std::optional<vq::LanguageId> languageId;
    if (!language.empty()) {
        const Lookup l = findLanguage(language);
        if (!l.ok()) return l;
        languageId = static_cast<vq::LanguageId>(l.id);
    }
    const vq::cli::Choice<int> c = vq::cli::chooseCountry(country, languageId, "give a language");
    if (!c.value) return {-1, c.problem};
    const vq::Country row = vq::buildCountry(*c.value);
    if (languageId && row.languageId != *languageId)
        return {-1, vq::cli::describeCountry(*c.value) + " spells its amounts in " +
                        vq::cli::describeLanguage(row.languageId)};
    return {*c.value, {}};
}

// ---------------------------------------------------------------------------------------------
// Integers

struct IntegerSpeller::State {
    vq::Session session;
    std::string note;  // the refusal of the language or the separators
};

IntegerSpeller::IntegerSpeller(std::string_view language, Gender gender, Separators input)
    : state_(build(findLanguage(language), gender, input)) {}

IntegerSpeller::IntegerSpeller(int languageId, Gender gender, Separators input)
    : state_(build(vq::isValidLanguage(languageId)
                       ? Lookup{languageId, {}}
                       : Lookup{-1, "unknown language " + std::to_string(languageId) + "; use 0-21"},
                   gender, input)) {}

std::shared_ptr<const IntegerSpeller::State> IntegerSpeller::build(Lookup language, Gender gender, Separators input) {
    auto st = std::make_shared<IntegerSpeller::State>();
    if (!language.ok()) {
        st->note = language.note;
        return st;
    }
    // A Gender made from a number out of its range is refused as that number would be by name.
    if (const int g = static_cast<int>(gender); g < 0 || g > static_cast<int>(Gender::neuter)) {
        st->note = findGender(std::to_string(g)).note;
        return st;
    }
    vq::Session& s = st->session;
    const auto id = static_cast<vq::LanguageId>(language.id);
    s.currentLanguage = vq::buildLanguage(id);
    s.currentGender = coreGender(gender);
    // A typed number is read with the language's own separators unless the caller says otherwise.
    s.userThousandSeparator = s.currentLanguage.thousandSeparator;
    s.userDecimalSeparator = s.currentLanguage.decimalSeparator;
    st->note = applySeparators(s, input);
    return st;
}

bool IntegerSpeller::ok() const noexcept { return state_->note.empty(); }
const std::string& IntegerSpeller::note() const noexcept { return state_->note; }
int IntegerSpeller::languageId() const noexcept {
    return ok() ? static_cast<int>(state_->session.currentLanguage.languageId) : -1;
}

Words IntegerSpeller::spell(std::int64_t value) const {
    if (!ok()) return refusal(std::to_string(value), state_->note);
    const vq::Session& s = state_->session;
    std::u16string number;
    for (char c : std::to_string(value)) number += static_cast<char16_t>(c);
    vq::insertThousandSeparators(number, s.currentLanguage.thousandSeparator);
    std::u16string words;
    vq::appendSpelledValue(s, value, words);
    Words w;
    w.number = toUtf8(number);
    if (!words.empty() && words.front() == u'(')
        w.note = toUtf8(words);
    else
        w.words = toUtf8(words);
    return w;
}

Reading IntegerSpeller::read(std::string_view words) const {
    if (!ok()) {
        Reading r;
        r.note = state_->note;
        return r;
    }
    const vq::Session& s = state_->session;
    const WordsToRead w = wordsToRead(words);
    if (w.body().empty()) return notRead(w, 0, {});
    const vq::WordReading read = vq::readWords(w.body(), s.currentLanguage.languageId, s.currentGender);
    if (!read.ok) {
        Reading refused = notRead(w, read.errorOffset, read.errorWord);
        // Words of a number in another gender say which, as the companion's notes do.
        const vq::OtherGenderReading other =
            vq::readInAnotherGender(w.body(), s.currentLanguage.languageId, s.currentGender);
        if (other.found) {
            refused.note += " (in the ";
            refused.note += vq::cli::genderName(other.gender);
            refused.note += " they read as ";
            refused.note += toUtf8(vq::integerAsWritten(s.currentLanguage, other.value));
            refused.note += ')';
        }
        return refused;
    }
    Reading r;
    r.value = read.value;
    r.negative = read.value < 0;
    r.number = toUtf8(vq::integerAsWritten(s.currentLanguage, read.value));
    return r;
}

std::vector<Words> IntegerSpeller::spell(std::span<const std::int64_t> values) const {
    std::vector<Words> r;
    r.reserve(values.size());
    for (std::int64_t v : values) r.push_back(spell(v));
    return r;
}

Words IntegerSpeller::spell(std::string_view typed) const {
    if (!ok()) return refusal(typed, state_->note);
    const std::u16string text = fromUtf8(typed);
    const std::u16string_view t = trimmed(text);
    const vq::Session& base = state_->session;
    if (t.empty()) return refusal(typed, toUtf8(vq::kNotValidIntegerNote));
    if (std::optional<Words> refused = swappedRefusal(base, t, false)) return *refused;
    vq::Session s = base;
    s.inputText = t;
    vq::translateIntegerInput(s);
    return splitEntry(s.outputText, s.statusText);
}

Findings IntegerSpeller::find(std::string_view text) const {
    Findings f;
    if (!ok()) {
        f.note = state_->note;
        return f;
    }
    const MappedText m = mapUtf8(text);
    vq::Session s = state_->session;
    std::u16string entry;
    vq::forEachLine(m.units, [&](std::u16string_view line) {
        vq::findNumbersInLine(s, line, [&](std::u16string_view token) {
            const std::size_t at = static_cast<std::size_t>(token.data() - m.units.data());
            s.statusText.clear();
            Found found;
            found.offset = m.offsets[at];
            found.length = m.offsets[at + token.size()] - found.offset;
            if (std::optional<Words> refused = swappedRefusal(s, token, false)) {
                found.result = std::move(*refused);
            } else {
                entry.clear();
                vq::appendIntegerEntry(s, token, entry);
                found.result = splitEntry(entry, s.statusText);
            }
            f.numbers.push_back(std::move(found));
        });
    });
    return f;
}

// ---------------------------------------------------------------------------------------------
// Amounts

struct AmountSpeller::State {
    vq::Session session;
    std::string note;
};

std::shared_ptr<const AmountSpeller::State> AmountSpeller::build(Lookup country, Separators input) {
    auto st = std::make_shared<AmountSpeller::State>();
    if (!country.ok()) {
        st->note = country.note;
        return st;
    }
    vq::Session& s = st->session;
    s.decimalSeparatorInNumber = true;
    vq::applyCountry(s, country.id);
    s.userThousandSeparator = s.currentCountry.thousandSeparator;
    s.userDecimalSeparator = s.currentCountry.decimalSeparator;
    st->note = applySeparators(s, input);
    return st;
}

AmountSpeller::AmountSpeller(std::string_view country, std::string_view language, Separators input)
    : state_(build(findCountry(country, language), input)) {}

AmountSpeller::AmountSpeller(int countryId, Separators input)
    : state_(build(vq::isValidCountry(countryId)
                       ? Lookup{countryId, {}}
                       : Lookup{-1, "unknown country " + std::to_string(countryId) + "; use 0-98"},
                   input)) {}

bool AmountSpeller::ok() const noexcept { return state_->note.empty(); }
const std::string& AmountSpeller::note() const noexcept { return state_->note; }
int AmountSpeller::countryId() const noexcept { return ok() ? state_->session.currentCountry.countryIndex : -1; }

Words AmountSpeller::spell(std::string_view typed) const {
    if (!ok()) return refusal(typed, state_->note);
    const std::u16string text = fromUtf8(typed);
    const std::u16string_view t = trimmed(text);
    const vq::Session& base = state_->session;
    if (std::optional<Words> refused = swappedRefusal(base, t, true)) return *refused;
    vq::Session s = base;
    s.statusText.clear();
    const std::u16string entry = vq::spellAmount(s, t);
    return splitEntry(entry, s.statusText);
}

Reading AmountSpeller::read(std::string_view words) const {
    if (!ok()) {
        Reading r;
        r.note = state_->note;
        return r;
    }
    const vq::Session& s = state_->session;
    const WordsToRead w = wordsToRead(words);
    if (w.body().empty()) return notRead(w, 0, {});
    const vq::AmountReading read = vq::readAmountWords(w.body(), s.currentCountry.countryIndex);
    if (!read.ok) return notRead(w, read.errorOffset, read.errorWord);
    Reading r;
    r.value = read.negative ? -read.units : read.units;
    r.subunits = read.subunits;
    r.negative = read.negative;
    r.number = toUtf8(vq::amountAsWritten(s.currentCountry, read));
    return r;
}

Findings AmountSpeller::find(std::string_view text) const {
    Findings f;
    if (!ok()) {
        f.note = state_->note;
        return f;
    }
    const MappedText m = mapUtf8(text);
    vq::Session s = state_->session;
    vq::forEachLine(m.units, [&](std::u16string_view line) {
        vq::findNumbersInLine(s, line, [&](std::u16string_view token) {
            const std::size_t at = static_cast<std::size_t>(token.data() - m.units.data());
            s.statusText.clear();
            Found found;
            found.offset = m.offsets[at];
            found.length = m.offsets[at + token.size()] - found.offset;
            if (std::optional<Words> refused = swappedRefusal(s, token, true)) {
                found.result = std::move(*refused);
            } else {
                found.result = splitEntry(vq::spellAmount(s, token), s.statusText);
            }
            f.numbers.push_back(std::move(found));
        });
    });
    return f;
}

// ---------------------------------------------------------------------------------------------
// One call each

Words spell(std::int64_t value, std::string_view language, Gender gender) {
    return IntegerSpeller(language, gender).spell(value);
}

Words spell(std::string_view number, std::string_view language, Gender gender) {
    return IntegerSpeller(language, gender).spell(number);
}

Words amount(std::string_view amountText, std::string_view country, std::string_view language) {
    return AmountSpeller(country, language).spell(amountText);
}

Findings find(std::string_view text, std::string_view language) { return IntegerSpeller(language).find(text); }

Findings findAmounts(std::string_view text, std::string_view country) { return AmountSpeller(country).find(text); }

Reading read(std::string_view words, std::string_view language, Gender gender) {
    return IntegerSpeller(language, gender).read(words);
}

Reading readAmount(std::string_view words, std::string_view country, std::string_view language) {
    return AmountSpeller(country, language).read(words);
}

}  // namespace velquorant
