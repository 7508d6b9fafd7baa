// The RTF writer on any text: the document stays plain ASCII with balanced groups and well-formed
// escapes, and a small reader gets the text back from it, with U+FFFD where the writer says it
// put one (C0 control characters, halves of surrogate pairs) and LF for every line end.

#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "output/rtf_document.h"

namespace {

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
bool isLetter(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text the document should hold, and how many characters in it are replacements.
std::u16string expectedText(std::u16string_view text, std::size_t& replaced) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;  // CR LF is one line end
        if (u == u'\n' || u == u'\t' || u >= 0x20) {
            if (isHigh(u) && i + 1 < text.size() && isLow(text[i + 1])) {
                out += u;
                out += text[++i];
            } else if (isHigh(u) || isLow(u)) {
                out += char16_t{0xFFFD};
                ++replaced;
            } else {
                out += u;
            }
        } else {
            out += char16_t{0xFFFD};
            ++replaced;
        }
    }
    return out;
}

// Reads the document: checks its structure and returns the text of the top-level group (the
// font and colour tables are groups of their own, one level down).
std::u16string readBack(const std::string& rtf) {
    if (!rtf.starts_with("{\\rtf1") || !rtf.ends_with("}\n")) vq::fuzz::fail();
    std::u16string text;
    int depth = 0;
    bool skipFallback = false;
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (static_cast<unsigned char>(c) >= 0x7F || (c < 0x20 && c != '\n')) vq::fuzz::fail();  // ASCII only
        if (skipFallback) {
            if (c != '?') vq::fuzz::fail();  // every \uN has its "?"
            skipFallback = false;
            ++i;
            continue;
        }
        if (c == '{') {
            ++depth;
            ++i;
        } else if (c == '}') {
            if (--depth < 0) vq::fuzz::fail();
            ++i;
            if (depth == 0 && i != rtf.size() - 1) vq::fuzz::fail();  // the document ends here
        } else if (c == '\n') {
            ++i;  // layout only
        } else if (c == '\\') {
            if (i + 1 >= rtf.size()) vq::fuzz::fail();
            const char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                if (depth == 1) text += static_cast<char16_t>(next);
                i += 2;
                continue;
            }
            std::size_t j = i + 1;
            while (j < rtf.size() && isLetter(rtf[j])) ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            if (word.empty()) vq::fuzz::fail();  // no other escapes are written
            std::size_t k = j;
            if (k < rtf.size() && rtf[k] == '-') ++k;
            while (k < rtf.size() && isDigit(rtf[k])) ++k;
            const std::string number = rtf.substr(j, k - j);
            if (number == "-" || number.size() > 7) vq::fuzz::fail();
            if (k < rtf.size() && rtf[k] == ' ') ++k;  // the delimiting space belongs to the word
            if (word == "u") {
                if (number.empty()) vq::fuzz::fail();
                const long n = std::strtol(number.c_str(), nullptr, 10);
                if (n < -32768 || n > 32767) vq::fuzz::fail();
                if (rtf[k - 1] == ' ') vq::fuzz::fail();  // "\u-3 ?" would show the space
                if (depth == 1) text += static_cast<char16_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(n)));
                skipFallback = true;
            } else if (depth == 1 && word == "par") {
                text += u'\n';
            } else if (depth == 1 && word == "tab") {
                text += u'\t';
            }
            i = k;
        } else {
            if (depth == 1) text += static_cast<char16_t>(c);
            ++i;
        }
    }
    if (depth != 0 || skipFallback) vq::fuzz::fail();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::fuzz::Input in(data, size);
    const std::uint8_t styleByte = in.byte();
    const std::uint8_t nameLength = in.byte() % 16;
    std::u16string name;
    for (int i = 0; i < nameLength; ++i) name += static_cast<char16_t>(in.byte() | (in.byte() << 8));
    vq::RtfStyle style;
    style.fontName = name;
    style.halfPoints = static_cast<int>(in.byte()) - 8;
    style.bold = styleByte & 1;
    style.italic = styleByte & 2;
    style.red = static_cast<int>(in.byte()) * 2 - 100;
    style.green = in.byte();
    style.blue = static_cast<int>(in.byte()) + 200;
    const std::u16string text = in.rest();

    const vq::RtfDocument document = vq::rtfDocument(text, style);
    std::size_t replaced = 0;
    const std::u16string expected = expectedText(text, replaced);
    if (document.replaced != replaced) vq::fuzz::fail();
    // The header's own text (the font name) is one level down; the top level holds the text alone.
    if (readBack(document.bytes) != expected) vq::fuzz::fail();
    return 0;
}
