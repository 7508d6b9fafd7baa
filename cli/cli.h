#pragma once
// velquorant-cli: the window's translations for pipes and scripts. runCli is the whole program;
// main() only hands it the standard streams, so tests can run it in-process.

#include <iosfwd>
#include <string>
#include <string_view>

namespace vq::cli {

int runCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

// UTF-8 <-> UTF-16 at the program's edge. Invalid UTF-8 and lone surrogates become U+FFFD.
std::u16string fromUtf8(std::string_view text);
std::string toUtf8(std::u16string_view text);
void appendUtf8(std::string& out, std::u16string_view text);

}  // namespace vq::cli
