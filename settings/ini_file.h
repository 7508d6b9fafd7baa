#pragma once
// The settings file: a text file of sections and "key=value" lines, held in memory. The window reads
// the file's bytes, parses them, reads and writes settings here and saves serialize()'s text in one
// atomic write; this class does no file input or output of its own.
//
// Reading (parse never fails and throws nothing but std::bad_alloc; whatever it cannot read is skipped):
// - Lines end at LF, CR LF or a lone CR. A UTF-8 byte order mark at the very start is skipped.
//   Blanks are spaces and tabs; every line is read without the blanks around it.
// - An empty line, or one starting with ";", is a comment. A line starting with "[" begins a section
//   whose name runs to the first "]" (or the end of the line) without surrounding blanks; the rest of
//   the line is ignored. Any other line holding "=" is a key (the text before the first "=") and its
//   value (the text after it), both without surrounding blanks. Lines without "=", lines with an
//   empty key and keys before the first section are ignored.
// - A value that starts and ends with a double quote (at least two characters) loses those two
//   quotes, so that a value may keep blanks at its ends: thousand=" " is a single space. Other
//   values are taken as they stand, quotes and ";" included.
// - Section and key names match without regard to ASCII letter case; other bytes must be equal.
// - A section that appears twice is one section: the later lines join the first one. A key that
//   appears twice in a section keeps its first value; the later lines are ignored.
// - Bytes are not checked for valid UTF-8; NUL and other control bytes are ordinary characters.
//   Time and memory grow linearly with the size of the text.
//
// Writing:
// - Writing a key of a new section appends the section; writing a new key appends it to its section;
//   writing an existing key replaces its value where it stands. The names take the spelling of the
//   latest write ("Lang" replaces a stored "lang").
// - A value with a blank at either end, or one that starts and ends with a double quote, is written
//   between double quotes; every other value is written as it is. What is written reads back the same.
// - A write that cannot be read back as given changes nothing and returns false: a value holding a
//   line break (CR or LF), a name holding a line break or a blank at either end, a section name
//   holding "]", an empty key or a key holding "=" or starting with ";" or "[".
//
// serialize() gives UTF-8 text with LF line ends and no byte order mark: the sections in order, an
// empty line between two sections, and each section's keys in order. Comments, ignored lines and
// the original layout are not kept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vq {

class IniFile {
  public:
    // The largest settings file read. A larger one is not the program's own (what the program
    // writes is a few hundred bytes): it is not read at all, and the program starts from its defaults.
    static constexpr std::size_t kLargestFile = 1 << 20;

    // The settings in text (a file's bytes).
    static IniFile parse(std::string_view bytes);

    // parse() of a whole file's bytes, or nothing when there are more than kLargestFile of them.
    static std::optional<IniFile> parseFile(std::string_view bytes);

    // The whole file's text, as described above.
    std::string serialize() const;

    // The value of a key, or nothing when the section or the key is missing.
    std::optional<std::string> readString(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // The value of a key as a 32-bit integer: decimal digits with an optional "-" or "+" sign, or
    // hexadecimal digits after "0x", "0X" or "$" worth at most 0xFFFFFFFF, taken as the integer's
    // 32 bits ("0xFF000008" is -16777208). A missing key, a value that is not such a number (signs
    // before hexadecimal digits included) or a decimal number out of range gives defaultValue.
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;

    // Stores a value (see above); false when nothing was stored.
    bool writeString(std::string_view section, std::string_view key, std::string_view value);

    // Stores an integer in decimal, a negative one with a leading "-".
    bool writeInteger(std::string_view section, std::string_view key, std::int32_t value);

    bool hasSection(std::string_view section) const;

    // The section names in order, each as last spelt.
    std::vector<std::string> sections() const;

  private:
    // The positions of names in a list (the sections, or one section's keys), found without regard
    // to ASCII letter case. Open addressing over positions: the names stay in the list and are
    // neither copied nor folded, which keeps a file of millions of keys quick to parse.
    class NameIndex {
      public:
        static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

        // The position of name in list, or kMissing.
        template <typename Named>
        std::size_t find(const std::vector<Named>& list, std::string_view name) const;

        // The position of name in list and false; or, when it is missing, list.size() and true:
        // the caller then appends the name's element to list.
        template <typename Named>
        std::pair<std::size_t, bool> findOrAdd(const std::vector<Named>& list, std::string_view name);

      private:
        struct Slot {
            std::uint64_t hash = 0;
            std::size_t position = kMissing;
        };

        template <typename Named>
        std::size_t slotOf(const std::vector<Named>& list, std::string_view name, std::uint64_t hash) const;
        void grow();

        std::vector<Slot> slots_;  // a power of two in size, at most half of them in use
        std::size_t used_ = 0;
    };

    struct Entry {
        std::string name;   // the key, as last spelt
        std::string value;  // as read or written, without quotes
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        NameIndex keys;
    };

    const Entry* find(std::string_view section, std::string_view key) const;
    std::size_t sectionFor(std::string_view name, bool respell);

    std::vector<Section> sections_;
    NameIndex sectionIndex_;
};

}  // namespace vq
