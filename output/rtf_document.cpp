/*
 * Builds the RTF in one pass: font and colour tables, formatting controls, then the text split at
 * each LF. The font name and the text lines go through the same escaping, which appends to the
 * output and returns its replacements. Only those of the text lines are added to the result.
 */
#include "output/rtf_document.h"

#include <algorithm>
#include <cstdint>

namespace vq {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void appendUnit(std::string& out, char16_t u) {
    // RTF takes a signed 16-bit number.
    out += "\\u";
    out += std::to_string(static_cast<int>(static_cast<std::int16_t>(u)));
    out += '?';
}

// One line of text (no LF in it); returns how many characters became U+FFFD.
std::size_t appendEscaped(std::string& out, std::u16string_view text) {
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += static_cast<char>(u);
        } else if (u < 0x20 || (isLow(u)) || (isHigh(u) && (i + 1 == text.size() || !isLow(text[i + 1])))) {
            // A low half gets here only without a high half before it, since the next branch
            // consumes both halves of a pair.
            appendUnit(out, kReplacement);
            ++replaced;
        } else if (isHigh(u)) {
            appendUnit(out, u);
            appendUnit(out, text[++i]);
        } else {
            appendUnit(out, u);
        }
    }
    return replaced;
}

}  // namespace

RtfDocument rtfDocument(std::u16string_view text, const RtfStyle& style) {
    RtfDocument document;
    std::string& out = document.bytes;
    out.reserve(text.size() * 2 + 256);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    std::u16string family;
    for (const char16_t c : style.fontName)
        if (c != u';' && c != u'{' && c != u'}' && c != u'\\' && c >= 0x20) family += c;
    appendEscaped(out, family);
    const auto level = [](int v) { return std::to_string(std::clamp(v, 0, 255)); };
    // The empty entry before the first semicolon is colour 0, so \cf1 below picks the given
    // colour.
    out += ";}}\n{\\colortbl ;\\red" + level(style.red) + "\\green" + level(style.green) + "\\blue" +
           level(style.blue) + ";}\n";
    out += "\\pard\\plain\\f0\\cf1\\fs" + std::to_string(std::max(2, style.halfPoints));
    if (style.bold) out += "\\b";
    if (style.italic) out += "\\i";
    // Ends the last control word: without it, plain text starting with 5 would turn \fs20 into
    // \fs205.
    out += ' ';
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(u'\n', begin);
        std::u16string_view line = text.substr(begin, end == std::u16string_view::npos ? end : end - begin);
        // A CR with no LF after it stays in the line and is replaced and counted.
        if (end != std::u16string_view::npos && line.ends_with(u'\r')) line.remove_suffix(1);
        document.replaced += appendEscaped(out, line);
        if (end == std::u16string_view::npos) break;
        out += "\\par\n";
        begin = end + 1;
    }
    out += "}\n";
    return document;
}

}  // namespace vq
