#include "settings/ini_file.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

namespace vq {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kHexPrefixes[] = {"0x", "0X", "$"};

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Names are compared with ASCII capitals lowered and every other byte (UTF-8 sequences included)
// as it is, so no input can make the comparison fail.
constexpr char foldedChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldedChar(a[i]) != foldedChar(b[i])) return false;
    }
    return true;
}

// FNV-1a over the folded bytes.
std::uint64_t nameHash(std::string_view name) {
    std::uint64_t hash = 0xCBF2'9CE4'8422'2325u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(foldedChar(c));
        hash *= 0x0000'0100'0000'01B3u;
    }
    return hash;
}

// Where a name's search starts in a table of mask + 1 slots. The high bits are mixed in because the
// low n bits of an FNV hash depend on the low n bits of each byte only: "a" and "i" would share a
// slot in a table of eight.
std::size_t firstSlot(std::uint64_t hash, std::size_t mask) {
    return static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;
}

// The end of the first line: its first CR or LF, or the end of the text. A plain loop rather than
// two memchr calls, which would rescan the rest of a file that uses only one kind of break.
std::size_t lineLength(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] != '\n' && text[i] != '\r') ++i;
    return i;
}

bool isQuoted(std::string_view value) { return value.size() >= 2 && value.front() == '"' && value.back() == '"'; }

// The value as stored, from the text after "=".
std::string_view decodedValue(std::string_view text) {
    std::string_view value = trimmed(text);
    if (isQuoted(value)) value = value.substr(1, value.size() - 2);
    return value;
}

// The text after "=" that reads back as value.
std::string encodedValue(std::string_view value) {
    const bool quote = isQuoted(value) || (!value.empty() && (isBlank(value.front()) || isBlank(value.back())));
    if (!quote) return std::string(value);
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    out += value;
    out += '"';
    return out;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of(kLineBreaks) != std::string_view::npos; }

// A name that parse gives back unchanged from its own line.
bool isStorableName(std::string_view name) { return !hasLineBreak(name) && trimmed(name).size() == name.size(); }

bool isStorableSection(std::string_view name) {
    return isStorableName(name) && name.find(']') == std::string_view::npos;
}

bool isStorableKey(std::string_view key) {
    return isStorableName(key) && !key.empty() && key.front() != ';' && key.front() != '[' &&
           key.find('=') == std::string_view::npos;
}

// True when digits is nothing but digits of the base, none of them signs, and their value fits.
bool parsedDigits(std::string_view digits, int base, std::uint64_t& value) {
    const char* last = digits.data() + digits.size();
    const auto [end, ec] = std::from_chars(digits.data(), last, value, base);
    return ec == std::errc{} && end == last;
}

std::optional<std::int32_t> parsedInteger(std::string_view text) {
    std::uint64_t magnitude = 0;
    for (const std::string_view prefix : kHexPrefixes) {
        if (!text.starts_with(prefix)) continue;
        // Hexadecimal digits are the integer's 32 bits: 0xFF000008 is the colour -16777208.
        if (!parsedDigits(text.substr(prefix.size()), 16, magnitude) || magnitude > 0xFFFF'FFFFu) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (!parsedDigits(text, 10, magnitude) || magnitude > (negative ? 0x8000'0000u : 0x7FFF'FFFFu)) return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

template <typename Named>
std::size_t IniFile::NameIndex::slotOf(const std::vector<Named>& list, std::string_view name,
                                       std::uint64_t hash) const {
    // Never more than half of the slots are in use, so the search meets an empty one.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = firstSlot(hash, mask);; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.position == kMissing || (slot.hash == hash && sameName(list[slot.position].name, name))) return i;
    }
}

template <typename Named>
std::size_t IniFile::NameIndex::find(const std::vector<Named>& list, std::string_view name) const {
    if (slots_.empty()) return kMissing;
    return slots_[slotOf(list, name, nameHash(name))].position;
}

template <typename Named>
std::pair<std::size_t, bool> IniFile::NameIndex::findOrAdd(const std::vector<Named>& list, std::string_view name) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    const std::uint64_t hash = nameHash(name);
    Slot& slot = slots_[slotOf(list, name, hash)];
    if (slot.position != kMissing) return {slot.position, false};
    slot = {hash, list.size()};
    ++used_;
    return {list.size(), true};
}

void IniFile::NameIndex::grow() {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 8 : 2 * slots_.size()));
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.position == kMissing) continue;
        std::size_t i = firstSlot(slot.hash, mask);
        while (slots_[i].position != kMissing) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

std::optional<IniFile> IniFile::parseFile(std::string_view bytes) {
    if (bytes.size() > kLargestFile) return std::nullopt;
    return parse(bytes);
}

IniFile IniFile::parse(std::string_view bytes) {
    IniFile ini;
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

    std::size_t current = NameIndex::kMissing;  // no section yet
    while (!bytes.empty()) {
        // A CR LF pair leaves an empty line between its two breaks, which is skipped like any other.
        const std::size_t length = lineLength(bytes);
        const std::string_view line = trimmed(bytes.substr(0, length));
        bytes.remove_prefix(std::min(length + 1, bytes.size()));

        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::string_view inside = line.substr(1);
            current = ini.sectionFor(trimmed(inside.substr(0, inside.find(']'))), false);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || current == NameIndex::kMissing) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty()) continue;

        Section& section = ini.sections_[current];
        if (section.keys.findOrAdd(section.entries, key).second) {
            section.entries.push_back({std::string(key), std::string(decodedValue(line.substr(equals + 1)))});
        }
    }
    return ini;
}

std::string IniFile::serialize() const {
    std::string out;
    for (const Section& section : sections_) {
        if (!out.empty()) out += '\n';
        out += '[';
        out += section.name;
        out += "]\n";
        for (const Entry& entry : section.entries) {
            out += entry.name;
            out += '=';
            out += encodedValue(entry.value);
            out += '\n';
        }
    }
    return out;
}

const IniFile::Entry* IniFile::find(std::string_view section, std::string_view key) const {
    const std::size_t s = sectionIndex_.find(sections_, section);
    if (s == NameIndex::kMissing) return nullptr;
    const Section& found = sections_[s];
    const std::size_t e = found.keys.find(found.entries, key);
    return e == NameIndex::kMissing ? nullptr : &found.entries[e];
}

std::size_t IniFile::sectionFor(std::string_view name, bool respell) {
    const auto [position, added] = sectionIndex_.findOrAdd(sections_, name);
    if (added) {
        sections_.push_back({std::string(name), {}, {}});
    } else if (respell) {
        sections_[position].name = name;
    }
    return position;
}

std::optional<std::string> IniFile::readString(std::string_view section, std::string_view key) const {
    const Entry* entry = find(section, key);
    if (entry == nullptr) return std::nullopt;
    return entry->value;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    const Entry* entry = find(section, key);
    return entry == nullptr ? std::string(defaultValue) : entry->value;
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const {
    const Entry* entry = find(section, key);
    if (entry == nullptr) return defaultValue;
    return parsedInteger(entry->value).value_or(defaultValue);
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    if (!isStorableSection(section) || !isStorableKey(key) || hasLineBreak(value)) return false;
    Section& target = sections_[sectionFor(section, true)];
    const auto [position, added] = target.keys.findOrAdd(target.entries, key);
    if (added) {
        target.entries.push_back({std::string(key), std::string(value)});
    } else {
        target.entries[position] = {std::string(key), std::string(value)};
    }
    return true;
}

bool IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    return writeString(section, key, std::to_string(value));
}

bool IniFile::hasSection(std::string_view section) const {
    return sectionIndex_.find(sections_, section) != NameIndex::kMissing;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& section : sections_) names.push_back(section.name);
    return names;
}

}  // namespace vq
