// Runs a fuzz target over its corpus: `replay-NAME CORPUS [FOLDER]`. With a folder, the inputs are
// also written there as seeds for libFuzzer. A corpus line is "hex DIGITS" or "text TEXT".
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "native/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::optional<std::string> parseLine(std::string line) {
    if (line.starts_with("text ")) return line.substr(5);
    if (!line.starts_with("hex ")) return std::nullopt;
    std::erase(line, ' ');
    return nxq::fromHex(line.substr(3));
}

}  // namespace

int main(int argc, char** argv) {
    std::ifstream corpus(argc > 1 ? argv[1] : "");
    int count = 0;
    for (std::string line; std::getline(corpus, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto input = parseLine(line);
        if (!input) {
            fmt::print(stderr, "bad corpus line: {}\n", line);
            return 1;
        }
        ++count;
        if (argc > 2) std::ofstream(fmt::format("{}/seed-{}", argv[2], count)) << *input;
        // A copy of the exact size, so that the sanitizer sees a read past the end.
        const std::vector<std::uint8_t> bytes(input->begin(), input->end());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    fmt::print("replayed {} inputs\n", count);
    return count > 0 ? 0 : 1;
}
