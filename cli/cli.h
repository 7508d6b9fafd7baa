#pragma once
// velquorant-cli: the window's translations for pipes and scripts. runCli is the whole program;
// main() only hands it the standard descriptors, so tests can run it in-process.
//
// Exit status: 0 when every input was translated; 1 when any input got a note (a refusal in place
// of the words, or a warning beside them) or --find found no number; 2 for a usage error; 3 when
// reading the input or writing the output failed, or an input needed more memory than there is
// (the output is then incomplete).

#include <iosfwd>

#include "cli/io.h"
#include "cli/utf8.h"

namespace vq::cli {

inline constexpr int kExitTranslated = 0;
inline constexpr int kExitNoted = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInputOutput = 3;

int runCli(int argc, const char* const* argv, ByteSource& in, ByteSink& out, ByteSink& err);
int runCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vq::cli
