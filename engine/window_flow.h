#pragma once
// What each event of the main window does, without a window. The window copies the texts of its
// fields in, calls one of these, and shows what comes back: the decisions (when an output is read
// again, which separators hold afterwards, what a tab change resets) live here, where a test needs
// no display.
//
// Every function takes the session it changes and the window's texts as they are when the event
// arrives; none of them keeps a reference to those texts.

#include <optional>
#include <string>
#include <string_view>

#include "clipboard/numbers.h"
#include "engine/session.h"

namespace vq {

inline constexpr std::u16string_view kClipboardWithoutNumbersNote = u"The clipboard does not contain numbers.";
inline constexpr std::u16string_view kClipboardWithoutTextNote = u"The clipboard does not contain text.";
inline constexpr std::u16string_view kTranslatingClipboardStatus = u"Translating from Clipboard... Please wait.";
inline constexpr std::u16string_view kGeneratingStatus = u"Generating... Wait a moment, please";

// The tab in front: the Integers tab spells integers in the chosen language and gender, the
// Currency tab money amounts of the chosen country.
enum class Tab { Integers, Currency };

// The texts the window holds when an event arrives.
struct WindowTexts {
    std::u16string_view input;          // the number input field
    std::u16string_view output;         // the output area
    std::u16string_view thousandField;  // the thousand separator field
    std::u16string_view decimalField;   // the decimal separator field
};

// What the window shows after an event. A text that is absent stays as the window has it.
struct WindowUpdate {
    std::optional<std::u16string> input;   // the input field's new text
    std::optional<std::u16string> output;  // the output area's new text
    std::optional<std::u16string> status;  // the status line's new text; empty clears it
};

// The input without the blanks and control characters (every unit up to U+0020) at its ends.
std::u16string trimInput(std::u16string_view text);

// Translate (the button, or Enter in a field). An empty input changes nothing but the status
// line; otherwise the input is trimmed and, on the Integers tab, its number line and words, on the
// Currency tab the amount's two lines, replace the output area.
WindowUpdate translateTyped(Session& s, Tab tab, std::u16string_view input);

// A language was chosen in the language list (Integers tab). With a number in the input field the
// output area becomes its translation in the new language. With an empty input, every number of an
// earlier output is read again with the outgoing language's separators, regrouped and spelled in
// the new language; the separators in force are then the fields' again (a field left empty gives
// the new language's separator). With both empty only the language changes.
WindowUpdate chooseLanguage(Session& s, LanguageId id, const WindowTexts& texts);

// A gender was chosen in the gender list: the input is translated again (an empty input empties
// the output area).
WindowUpdate chooseGender(Session& s, Gender gender, std::u16string_view input);

// A country was chosen in the country list (Currency tab): its record and language become
// current. A typed amount is spelled again; with an empty input, every amount of an earlier output
// is read again with the outgoing country's separators and spelled for the new country; the
// separators in force are then the fields' again (a field left empty keeps the outgoing country's).
WindowUpdate chooseCountry(Session& s, int countryIndex, const WindowTexts& texts);

// The other tab came to the front: input and output are emptied; the Currency tab speaks the
// country's language, the Integers tab the listed language and gender again. The separators in
// force do not change.
WindowUpdate switchTab(Session& s, Tab tab, LanguageId listedLanguage, Gender listedGender);

// Before the Generate dialog opens: the Integers tab comes to the front (the output area keeps its
// text), the input is emptied, and the listed language and gender are current again.
WindowUpdate prepareGenerate(Session& s, LanguageId listedLanguage, Gender listedGender);

// Numbers from the clipboard: every number (Integers tab) or amount of the listed country
// (Currency tab) in the clipboard's text, or a note that it holds no text (nullopt) or no number.
// The input field is emptied; the status line ends empty. When progress stops a long text, the
// input and output stay as they are (the update holds only the empty status). With pieces, a list
// of numbers goes to them as it is made (see ListPieces) and update.output stays absent; a note
// still comes in update.output.
WindowUpdate translateClipboardText(Session& s, Tab tab, int listedCountry, std::optional<std::u16string_view> text,
                                    const WindowTexts& texts, const ListProgress& progress = {},
                                    const ListPieces& pieces = {});

// The separators in force become the first characters of the two fields; an empty field leaves
// its separator as it is.
void separatorsFromFields(Session& s, std::u16string_view thousandField, std::u16string_view decimalField);

// The hint under the thousand field while that field holds one of the three spaces, which are
// otherwise invisible and look alike: which space it is. Empty for any other field text.
inline constexpr std::u16string_view kSpaceHint = u"(Space)";
inline constexpr std::u16string_view kNoBreakSpaceHint = u"(No-break space)";
inline constexpr std::u16string_view kNarrowNoBreakSpaceHint = u"(Narrow no-break space)";
inline std::u16string_view spaceHint(std::u16string_view thousandField) {
    if (thousandField == u" ") return kSpaceHint;
    if (thousandField == u"\u00A0") return kNoBreakSpaceHint;
    if (thousandField == u"\u202F") return kNarrowNoBreakSpaceHint;
    return {};
}
inline bool showsSpaceHint(std::u16string_view thousandField) { return !spaceHint(thousandField).empty(); }

}  // namespace vq
