#pragma once
// The output area as an RTF document, written without Qt so that it can be tested and fuzzed on
// its own. The document is plain ASCII: a font table with one font, a colour table with one
// colour, then the text in that font, size, colour and style, one \par per line end.
//
// Every character outside printable ASCII is written as \uN? (N the signed 16-bit unit, a pair as
// two escapes, "?" what a reader without Unicode shows), a tab as \tab, and "\", "{", "}" are
// escaped, so no text can change the document's structure. A line ends at LF or CR LF.
//
// What RTF readers do not keep is written as U+FFFD and counted: the C0 control characters other
// than tab and the line ends (LibreOffice, for one, drops them whether written as \uN? or \'hh),
// and a surrogate without its other half, which is no character at all.

#include <cstddef>
#include <string>
#include <string_view>

namespace vq {

struct RtfStyle {
    std::u16string_view fontName;  // ";", "{", "}", "\" and control characters are left out
    int halfPoints = 20;           // the font size in half points, at least 2
    bool bold = false;
    bool italic = false;
    int red = 0, green = 0, blue = 0;  // 0 to 255
};

struct RtfDocument {
    std::string bytes;
    std::size_t replaced = 0;  // characters of the text written as U+FFFD
};

RtfDocument rtfDocument(std::u16string_view text, const RtfStyle& style);

}  // namespace vq
