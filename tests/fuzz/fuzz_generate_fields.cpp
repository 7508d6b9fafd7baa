// Generate's field reading on any three texts: accepted parameters are always usable (ordered
// limits, a step of at least 1 in list mode), and the count matches them.

#include "fuzz_input.h"
#include "generate/series.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::fuzz::Input in(data, size);
    const auto mode = in.byte() % 2 ? vq::GenerateMode::Random : vq::GenerateMode::List;
    const std::size_t cutA = in.byte(), cutB = in.byte();
    const std::u16string text = in.rest();
    const std::size_t a = std::min(cutA, text.size()), b = std::min(a + cutB, text.size());
    const std::u16string_view all(text);
    const vq::GenerateFields fields =
        vq::readGenerateFields(all.substr(0, a), all.substr(a, b - a), all.substr(b), mode);
    if (!fields.accepted()) return 0;
    const vq::GenerateParams& p = fields.params;
    if (p.from > p.to || p.stepOrCount < 0) vq::fuzz::fail();
    if (mode == vq::GenerateMode::List && p.stepOrCount < 1) vq::fuzz::fail();
    if (vq::generatedCount(p, mode) == 0 && mode == vq::GenerateMode::List) vq::fuzz::fail();  // a list holds from
    return 0;
}
