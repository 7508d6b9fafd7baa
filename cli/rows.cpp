#include "cli/rows.h"

#include "reader/invisible_characters.h"
#include "reader/word_check.h"

namespace vq::cli {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void hexByte(OutputBuffer& out, char16_t c) {
    out.bytes("\\x");
    out.byte(kHex[(c >> 4) & 0xF]);
    out.byte(kHex[c & 0xF]);
}

void hexUnit(OutputBuffer& out, char16_t c) {
    out.bytes("\\u");
    for (int shift = 12; shift >= 0; shift -= 4) out.byte(kHex[(c >> shift) & 0xF]);
}

// A control character as \xHH, an invisible one as \uHHHH; false for any other. Echoed as they
// are, characters that show nothing would hide inside a quoted word, and those that move the text
// around them would make a terminal show a line other than the one written.
bool writeUnseen(OutputBuffer& out, char16_t c) {
    if (isControl(c)) {
        hexByte(out, c);
        return true;
    }
    if (isInvisibleCharacter(c)) {
        hexUnit(out, c);
        return true;
    }
    return false;
}

// Writes the runs of text that need nothing, and hands every other unit to `special`, which
// returns whether it wrote the unit itself. An invisible character beyond U+FFFF (a tag
// character) is written in every format as the two halves of its pair, \uDB40\uDC41.
// JSON looks at surrogates to escape lone ones; elsewhere a lone one becomes U+FFFD on the way out.
template <bool kSurrogates = false, typename Special>
void writeWith(OutputBuffer& out, std::u16string_view text, Special special) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0x20 && c != u'\\' && c != u'"' && c != u',' && !(c >= 0x7F && c <= 0x9F) &&
            !(kSurrogates && c >= 0xD800 && c <= 0xDFFF) && !isInvisibleCharacter(c) && !mayStartInvisiblePair(c))
            continue;
        const bool invisiblePair = i + 1 < text.size() && isInvisiblePair(c, text[i + 1]);
        if (!kSurrogates && !invisiblePair && mayStartInvisiblePair(c)) continue;  // a letter beyond U+FFFF
        out.utf8(text.substr(run, i - run));
        if (invisiblePair) {
            hexUnit(out, c);
            hexUnit(out, text[++i]);
        } else if (!special(c, i)) {
            out.utf8(text.substr(i, 1));
        }
        run = i + 1;
    }
    out.utf8(text.substr(run));
}

void writeTsvField(OutputBuffer& out, std::u16string_view text) {
    // Linear TSV: a field holds no tab or line break, and a backslash starts an escape.
    writeWith(out, text, [&](char16_t c, std::size_t) {
        switch (c) {
            case u'\t': out.bytes("\\t"); return true;
            case u'\n': out.bytes("\\n"); return true;
            case u'\r': out.bytes("\\r"); return true;
            case u'\\': out.bytes("\\\\"); return true;
            default: break;
        }
        return writeUnseen(out, c);
    });
}

void writeCsvField(OutputBuffer& out, std::u16string_view text) {
    bool quote = false;
    for (char16_t c : text) quote |= c == u'"' || c == u',' || c == u'\r' || c == u'\n';
    if (quote) out.byte('"');
    writeWith(out, text, [&](char16_t c, std::size_t) {
        if (c == u'"') {
            out.bytes("\"\"");
            return true;
        }
        return writeUnseen(out, c);
    });
    if (quote) out.byte('"');
}

void writeJsonString(OutputBuffer& out, std::u16string_view text) {
    out.byte('"');
    writeWith<true>(out, text, [&](char16_t c, std::size_t i) {
        switch (c) {
            case u'"': out.bytes("\\\""); return true;
            case u'\\': out.bytes("\\\\"); return true;
            case u'\n': out.bytes("\\n"); return true;
            case u'\r': out.bytes("\\r"); return true;
            case u'\t': out.bytes("\\t"); return true;
            default: break;
        }
        bool escape = isControl(c) || isInvisibleCharacter(c);
        if (c >= 0xD800 && c <= 0xDBFF)
            escape = !(i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF);
        if (c >= 0xDC00 && c <= 0xDFFF) escape = !(i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF);
        if (!escape) {
            // Half of a pair: written with its other half, as four bytes.
            if (c >= 0xD800 && c <= 0xDBFF) out.utf8(text.substr(i, 2));
            return c >= 0xD800 && c <= 0xDFFF;
        }
        hexUnit(out, c);
        return true;
    });
    out.byte('"');
}

void writeJsonMember(OutputBuffer& out, std::string_view name, std::u16string_view value, bool nullWhenEmpty) {
    out.byte('"');
    out.bytes(name);
    out.bytes("\":");
    if (nullWhenEmpty && value.empty())
        out.bytes("null");
    else
        writeJsonString(out, value);
}

}  // namespace

void writeEscaped(OutputBuffer& out, std::u16string_view text) {
    writeWith(out, text, [&](char16_t c, std::size_t) { return writeUnseen(out, c); });
}

void writeHeader(OutputBuffer& out, Format format, std::string_view eol) {
    writeFieldNames(out, format, {"input", "number", "words", "note"}, eol);
}

void writeRow(OutputBuffer& out, Format format, const Row& row, std::string_view eol) {
    writeFields(out, format,
                {{"input", row.input, false}, {"number", row.number, false}, {"words", row.words}, {"note", row.note}},
                eol);
}

void writeFieldNames(OutputBuffer& out, Format format, std::initializer_list<std::string_view> names,
                     std::string_view eol) {
    if (format != Format::Tsv && format != Format::Csv) return;
    bool first = true;
    for (std::string_view name : names) {
        if (!first) out.byte(format == Format::Tsv ? '\t' : ',');
        out.bytes(name);
        first = false;
    }
    out.bytes(format == Format::Tsv ? eol : "\r\n");
}

void writeFields(OutputBuffer& out, Format format, std::initializer_list<Field> fields, std::string_view eol) {
    bool first = true;
    switch (format) {
        case Format::Tsv:
            for (const Field& f : fields) {
                if (!first) out.byte('\t');
                writeTsvField(out, f.value);
                first = false;
            }
            out.bytes(eol);
            return;
        case Format::Csv:  // RFC 4180 ends every record with CR LF
            for (const Field& f : fields) {
                if (!first) out.byte(',');
                writeCsvField(out, f.value);
                first = false;
            }
            out.bytes("\r\n");
            return;
        case Format::Json:
            out.byte('{');
            for (const Field& f : fields) {
                if (!first) out.byte(',');
                writeJsonMember(out, f.name, f.value, f.nullWhenEmpty);
                first = false;
            }
            out.byte('}');
            out.bytes(eol);
            return;
        case Format::Text:
        case Format::Plain: break;
    }
}

}  // namespace vq::cli
