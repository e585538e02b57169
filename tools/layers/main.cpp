// luopo-layers: checks that each layer of src/ includes only itself and the layers before it, and
// each feature only itself and the features before it, in the order that docs/architecture.md
// gives. Prints each include that breaks it as FILE:LINE.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;

struct Order {
    std::vector<std::string> layers;
    std::vector<std::string> features;
};

/// Where a file stands: its layer's place, and its feature's if it is in a feature. -1 for none.
struct Rank {
    int layer = -1;
    int feature = -1;
};

std::string readAll(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

/// The layers are the rows of the table, and the features the sentence that lists them.
Order readOrder(const std::string& text) {
    Order order;
    const std::regex row(R"(\n\| `([a-z]+)/` \|)");
    for (std::sregex_iterator match(text.begin(), text.end(), row), end; match != end; ++match) {
        order.layers.push_back((*match)[1]);
    }
    std::smatch sentence;
    if (std::regex_search(
            text, sentence,
            std::regex(R"(Features include each other in one direction: ([a-z,\s]+)\.)"))) {
        const std::string names = sentence[1];
        const std::regex name("[a-z]+");
        for (std::sregex_iterator match(names.begin(), names.end(), name), end; match != end;
             ++match) {
            order.features.push_back(match->str());
        }
    }
    return order;
}

int indexOf(const std::vector<std::string>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// For a path from src/.
Rank rankOf(const Order& order, const fs::path& path) {
    auto part = path.begin();
    Rank rank{.layer = indexOf(order.layers, part->string())};
    if (part->string() == "features" && ++part != path.end()) {
        rank.feature = indexOf(order.features, part->string());
    }
    return rank;
}

/// Why the include breaks the order, or nothing.
std::string fault(const Order& order, const Rank& own, const fs::path& included) {
    const Rank rank = rankOf(order, included);
    if (rank.layer < 0) return {};  // Not a layer of src/: a system or generated header.
    if (rank.layer > own.layer) return "a later layer";
    if (rank.layer == own.layer && own.feature >= 0 && rank.feature > own.feature) {
        return "a later feature";
    }
    return {};
}

int check(const fs::path& root) {
    const Order order = readOrder(readAll(root / "docs/architecture.md"));
    if (order.layers.empty() || order.features.empty()) {
        fmt::print(stderr, "docs/architecture.md gives no order of layers and features\n");
        return 1;
    }
    const std::regex include(R"(\s*#\s*include\s*"([^"]+)\".*)");
    int faults = 0;
    const auto report = [&](const fs::path& file, int line, std::string_view message) {
        fmt::print(stderr, "src/{}:{}: {}\n", file.string(), line, message);
        ++faults;
    };
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".h" && extension != ".cpp") continue;
        const fs::path file = entry.path().lexically_relative(root / "src");
        const Rank own = rankOf(order, file);
        const bool inFeature = file.begin()->string() == "features";
        if (own.layer < 0 || (inFeature && own.feature < 0)) {
            report(file, 1, "lies outside the layers and features of docs/architecture.md");
            continue;
        }
        std::ifstream lines(entry.path());
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_match(line, match, include)) continue;
            const std::string included = match[1];
            if (const auto why = fault(order, own, included); !why.empty()) {
                report(file, number, fmt::format("includes {}, of {}", included, why));
            }
        }
    }
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: luopo-layers SOURCE_FOLDER\n");
        return 2;
    }
    return check(argv[1]);
}
