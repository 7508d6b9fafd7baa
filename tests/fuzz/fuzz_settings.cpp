// The settings layer as the program uses it: a file's bytes read under the size limit, then the
// program's own writes kept apart and serialized, as at exit. A file over the limit is refused
// whole; one within it parses without a crash and what it serializes to reads back the same; every
// write that is accepted reads back, from memory and from the written file, and what the program
// writes stays readable under the limit.

#include <string>

#include "fuzz_input.h"
#include "settings/ini_file.h"

namespace {

// The next NUL-terminated piece of the bytes (the rest when there is no NUL), at most limit long.
std::string_view nextField(std::string_view& bytes, std::size_t limit) {
    const std::size_t end = bytes.find('\0');
    std::string_view field = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return field.substr(0, limit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // The first byte may blow the rest up to a file around the limit: just under it, at it, or over
    // it. Only one input in sixteen, as reading a megabyte is slow under the sanitizers.
    std::string grown;
    if (data[0] >= 0xF0 && !bytes.empty()) {
        const std::size_t target = vq::IniFile::kLargestFile - 8 + (data[0] & 0x0F);
        grown.reserve(target);
        while (grown.size() < target) grown.append(bytes.substr(0, target - grown.size()));
        bytes = grown;
    }
    const std::optional<vq::IniFile> file = vq::IniFile::parseFile(bytes);
    if (file.has_value() != (bytes.size() <= vq::IniFile::kLargestFile)) vq::fuzz::fail();
    if (!file || grown.size() > 0) return 0;  // a grown file has been read; its writes were tried small

    const std::string once = file->serialize();
    if (vq::IniFile::parse(once).serialize() != once) vq::fuzz::fail();

    // The writes: section, key and value in turn, NUL between them, on the file read and on the
    // program's own copy, as the window keeps them.
    vq::IniFile read = *file, written;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::string section(nextField(rest, 64)), key(nextField(rest, 64)), value(nextField(rest, 256));
        const bool stored = read.writeString(section, key, value);
        if (written.writeString(section, key, value) != stored) vq::fuzz::fail();  // the same rules for both
        if (!stored) continue;
        if (read.readString(section, key) != value || written.readString(section, key) != value) vq::fuzz::fail();
        const std::string out = written.serialize();
        const std::optional<vq::IniFile> again = vq::IniFile::parseFile(out);
        // Writes of bounded names and values stay far below the limit.
        if (!again || again->readString(section, key) != value) vq::fuzz::fail();
    }
    return 0;
}
