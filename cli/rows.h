#pragma once
// The ways one translated input is written: the window's layout and words-only as text, and rows
// of TSV, CSV (RFC 4180) or JSON Lines for programs. Text that came from the input is written so
// that it cannot drive a terminal or break a row: control characters become \xHH (\u00HH in JSON).

#include <initializer_list>
#include <string_view>

#include "cli/io.h"

namespace vq::cli {

// Plain is the text layout with numbers as bare digits ("-2021", "1234.56"): for --read and --check.
enum class Format { Text, Plain, Tsv, Csv, Json };

struct Row {
    std::u16string_view input;
    std::u16string_view number;  // as the language or the country writes it; the input when refused
    std::u16string_view words;   // empty when refused
    std::u16string_view note;    // the refusal or warning; empty when none
};

// Text with control characters (C0, DEL, C1) as \xHH.
void writeEscaped(OutputBuffer& out, std::u16string_view text);

// Column names, for --header.
void writeHeader(OutputBuffer& out, Format format, std::string_view eol);
void writeRow(OutputBuffer& out, Format format, const Row& row, std::string_view eol);

// Rows with other columns (those of --read and --check). In JSON an empty value is null where
// nullWhenEmpty is set.
struct Field {
    std::string_view name;
    std::u16string_view value;
    bool nullWhenEmpty = true;
};
void writeFieldNames(OutputBuffer& out, Format format, std::initializer_list<std::string_view> names,
                     std::string_view eol);
void writeFields(OutputBuffer& out, Format format, std::initializer_list<Field> fields, std::string_view eol);

}  // namespace vq::cli
