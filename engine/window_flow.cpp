/*
 * Carries out the window's actions on the session and hands back the texts to show in a
 * WindowUpdate. Each action first brings the session's language, country, gender or separators up
 * to date where it has to, then runs the integer or amount speller, or a list translation, and
 * copies the result out. Results and notes travel through shared session fields, outputText and
 * statusText, so the order of clearing, translating and reading them matters. In an update, an
 * unset field differs from an empty text: the first gives no new text, the second blanks the old
 * one.
 */
#include "engine/window_flow.h"

#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "currency/countries.h"
#include "engine/integer_request.h"

namespace vq {

// Cuts every unit up to U+0020 at both ends, so tabs and line breaks go as well as spaces, but a
// no-break space (U+00A0) stays. "\t 12 \r\n" gives "12"; a text of blanks alone gives an empty
// one.
std::u16string trimInput(std::u16string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] <= u' ') ++b;
    while (e > b && text[e - 1] <= u' ') --e;
    return std::u16string(text.substr(b, e - b));
}

namespace {

void useTab(Session& s, Tab tab) { s.decimalSeparatorInNumber = tab == Tab::Currency; }

// The integer request for the input, as the output area shows it.
std::u16string translatedInput(Session& s, std::u16string_view input) {
    // Emptied first, so that an earlier request's words can't be returned as this one's.
    s.outputText.clear();
    s.inputText = input;
    translateIntegerInput(s);
    return s.outputText;
}

}  // namespace

WindowUpdate translateTyped(Session& s, Tab tab, std::u16string_view input) {
    s.statusText.clear();
    WindowUpdate update;
    update.status = std::u16string();
    // Only a truly empty input stops here, with input and output unset; blanks alone go on and are
    // translated as an empty text.
    if (input.empty()) return update;
    update.input = trimInput(input);
    if (tab == Tab::Currency) {
        s.inputText = *update.input;
        s.outputText = spellAmount(s, s.inputText);
        update.output = s.outputText;
    } else {
        update.output = translatedInput(s, *update.input);
    }
    // Read only after the translation, which may have set the status line.
    update.status = s.statusText;
    return update;
}

WindowUpdate chooseLanguage(Session& s, LanguageId id, const WindowTexts& texts) {
    s.statusText.clear();
    // Saved before buildLanguage replaces the record: the list in the output area was written with
    // these separators and must be read with them.
    const char16_t oldThousand = s.currentLanguage.thousandSeparator;
    const char16_t oldDecimal = s.currentLanguage.decimalSeparator;
    s.currentLanguage = buildLanguage(id);
    WindowUpdate update;
    update.status = std::u16string();
    if (texts.input.empty() && texts.output.empty()) return update;
    // Typed input takes precedence: the output is then made afresh from it, and the old output
    // text is not read.
    if (!texts.input.empty()) {
        update.output = translatedInput(s, texts.input);
    } else {
        ListTranslation result = retranslateIntegerList(s, texts.output, oldThousand, oldDecimal);
        update.output = std::move(result.text);
        // The separators in force are the fields' again; an empty field gives the new language's.
        s.userThousandSeparator = s.currentLanguage.thousandSeparator;
        s.userDecimalSeparator = s.currentLanguage.decimalSeparator;
        separatorsFromFields(s, texts.thousandField, texts.decimalField);
    }
    update.status = s.statusText;
    return update;
}

WindowUpdate chooseGender(Session& s, Gender gender, std::u16string_view input) {
    // Stored before translating, because the speller takes its gender from the session.
    s.currentGender = gender;
    WindowUpdate update;
    update.output = translatedInput(s, input);
    update.status = s.statusText;
    return update;
}

WindowUpdate chooseCountry(Session& s, int countryIndex, const WindowTexts& texts) {
    s.statusText.clear();
    const char16_t oldThousand = s.currentCountry.thousandSeparator;
    const char16_t oldDecimal = s.currentCountry.decimalSeparator;
    applyCountry(s, countryIndex);
    WindowUpdate update;
    update.status = std::u16string();
    if (!texts.input.empty()) {
        update.output = spellAmount(s, texts.input);
        update.status = s.statusText;
        return update;
    }
    if (texts.output.empty()) return update;
    // The earlier amounts are in the outgoing country's format and are read with its separators,
    // which stay in force where a field is empty.
    Session reading = s;
    // The copy was taken after applyCountry, so it has the new country but reads with the old
    // separators; setting them there leaves the session's own untouched during the translation.
    reading.userThousandSeparator = oldThousand;
    reading.userDecimalSeparator = oldDecimal;
    ListTranslation result = translateCurrencyList(reading, texts.output);
    update.output = std::move(result.text);
    // Only the gender and the status line come back from the copy; other changes made to it are
    // dropped.
    s.currentGender = reading.currentGender;
    s.statusText = std::move(reading.statusText);
    s.userThousandSeparator = oldThousand;
    s.userDecimalSeparator = oldDecimal;
    separatorsFromFields(s, texts.thousandField, texts.decimalField);
    update.status = s.statusText;
    return update;
}

WindowUpdate switchTab(Session& s, Tab tab, LanguageId listedLanguage, Gender listedGender) {
    s.statusText.clear();
    useTab(s, tab);
    if (tab == Tab::Currency) {
        // The currency tab takes its language from the country, not from the language list, and
        // leaves the gender as it was.
        s.currentLanguage = buildLanguage(s.currentCountry.languageId);
    } else {
        s.currentLanguage = buildLanguage(listedLanguage);
        s.currentGender = listedGender;
    }
    WindowUpdate update;
    update.input = std::u16string();
    update.output = std::u16string();
    update.status = std::u16string();
    return update;
}

WindowUpdate prepareGenerate(Session& s, LanguageId listedLanguage, Gender listedGender) {
    // Generating works on integers, whichever tab was in use before. Output and status stay unset
    // in the update.
    useTab(s, Tab::Integers);
    s.currentLanguage = buildLanguage(listedLanguage);
    s.currentGender = listedGender;
    WindowUpdate update;
    update.input = std::u16string();
    return update;
}

WindowUpdate translateClipboardText(Session& s, Tab tab, int listedCountry, std::optional<std::u16string_view> text,
                                    const WindowTexts& texts, const ListProgress& progress, const ListPieces& pieces) {
    WindowUpdate update;
    update.input = std::u16string();
    // No text at all gets its own note; an empty text still goes through the translation.
    if (!text) {
        update.output = std::u16string(kClipboardWithoutTextNote);
    } else {
        ListTranslation result;
        if (tab == Tab::Currency) {
            applyCountry(s, listedCountry);
            result = translateCurrencyList(s, *text, progress, pieces);
            separatorsFromFields(s, texts.thousandField, texts.decimalField);
        } else {
            result = translateIntegerList(s, *text, progress, pieces);
        }
        if (result.stopped) {
            // A stopped run leaves input and output unset and blanks only the status. The country
            // and the separators set above stay in force.
            update.input.reset();
            s.statusText.clear();
            update.status = std::u16string();
            return update;
        }
        // The note for a list without numbers is given even when pieces is set; otherwise, with
        // pieces, the output stays unset.
        if (!result.found)
            update.output = std::u16string(kClipboardWithoutNumbersNote);
        else if (!pieces)
            update.output = std::move(result.text);
    }
    s.statusText.clear();
    update.status = std::u16string();
    return update;
}

// Takes the first unit of each field, so ".," gives '.'. An empty field changes nothing, which is
// why chooseLanguage and chooseCountry put their fallback separators in the session before calling
// this.
void separatorsFromFields(Session& s, std::u16string_view thousandField, std::u16string_view decimalField) {
    if (!thousandField.empty()) s.userThousandSeparator = thousandField.front();
    if (!decimalField.empty()) s.userDecimalSeparator = decimalField.front();
}

}  // namespace vq
