/*
 * Loads a folder of JSON files, each named after a feature and holding entries by scenario, and
 * gives the entries out merged. Accounts are taken out of the entries while loading and become
 * identities. A read goes through resolve(), which lays an entry over the one it is like, back to
 * the default entry; patches then go on top. Patches must come before the first read of the same
 * feature and scenario.
 */
#include "standin/Scenarios.h"

#include <fstream>

#include <fmt/format.h>

namespace standin {
namespace {

constexpr auto DEFAULT = "default";
constexpr int MAX_ANCESTORS = 16;

}  // namespace

Scenarios::Scenarios(const std::filesystem::path& folder) {
    // Directory order is unspecified; the sorted set makes the files load in the same order each
    // time.
    const std::set<std::filesystem::path> sorted(std::filesystem::directory_iterator(folder), {});
    for (const auto& path : sorted) {
        if (path.extension() != ".json") continue;
        try {
            load(path);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
        }
    }
}

void Scenarios::load(const std::filesystem::path& path) {
    nxq::Value& entries = _files[path.stem()] = nxq::Value::parse(std::ifstream(path));
    for (const auto& [scenario, entry] : entries.items()) {
        if (!entry.contains("account")) continue;
        addAccount(scenario, entry["account"]);
        entry.erase("account");
    }
}

void Scenarios::addAccount(const std::string& scenario, const nxq::Value& account) {
    const Identity added{.scenario = scenario,
                         .userId = account.at("id"),
                         .userName = account.at("id").dump(),
                         .nickName = account.at("name"),
                         .password = account.value("password", "")};
    // Scenario names, ids and nicknames are unique across all files, so a scenario can declare its
    // account in only one of them.
    for (const Identity& other : _identities) {
        if (other.scenario == scenario || other.userId == added.userId ||
            other.nickName == added.nickName) {
            throw std::runtime_error(fmt::format("{} clashes with {}", scenario, other.scenario));
        }
    }
    _identities.push_back(added);
    _likes[scenario] = account.value("like", DEFAULT);
}

const nxq::Value& Scenarios::file(const std::string& feature) const {
    if (!_files.contains(feature)) throw std::runtime_error("no scenario file " + feature);
    return _files.at(feature);
}

nxq::Value Scenarios::resolve(const nxq::Value& file, const std::string& scenario,
                              int depth) const {
    // Depth 16 still passes and 17 throws, which ends loops such as a like b and b like a.
    if (depth > MAX_ANCESTORS) throw std::runtime_error(scenario + " is like itself");
    if (scenario == DEFAULT) return file.value(DEFAULT, nxq::Value::object());

    const nxq::Value own = file.value(scenario, nxq::Value::object());
    // The entry's own like comes first, then the one given with the account, then default.
    const std::string usual = _likes.contains(scenario) ? _likes.at(scenario) : DEFAULT;
    nxq::Value entry = resolve(file, own.value("like", usual), depth + 1);
    // A merge patch adds and replaces, and null removes: {b: null, c: 3} laid over {a: 1, b: 2}
    // gives {a: 1, c: 3}.
    entry.merge_patch(own);
    entry.erase("like");
    return entry;
}

nxq::Value Scenarios::read(const std::string& feature, const std::string& scenario) {
    nxq::Value entry = resolve(file(feature), scenario, 0);
    for (const nxq::Value& changes : _patches[{feature, scenario}]) entry.merge_patch(changes);
    // From here on patch() refuses this pair, since a later change would not reach the copy
    // already given out.
    _read.emplace(feature, scenario);
    return entry;
}

void Scenarios::patch(const std::string& feature, const std::string& scenario,
                      const nxq::Value& changes) {
    if (!_files.contains(feature)) throw std::runtime_error("no scenario file " + feature);
    if (_read.contains({feature, scenario})) {
        throw std::runtime_error(fmt::format("{}'s {} is in use already", scenario, feature));
    }
    _patches[{feature, scenario}].push_back(changes);
}

}  // namespace standin
