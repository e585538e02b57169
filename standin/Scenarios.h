// The accounts and their starting state: one JSON file per feature, keyed by scenario name.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "native/Value.h"

namespace standin {

struct Identity {
    std::string scenario;
    std::int64_t userId = 0;
    /// The account number.
    std::string userName;
    /// The game name.
    std::string nickName;
    std::string password;
};

/// Throws `std::runtime_error` for a file that is missing or malformed.
class Scenarios {
public:
    explicit Scenarios(const std::filesystem::path& folder);

    /// One for each entry, in any file, that has an "account".
    const std::vector<Identity>& identities() const { return _identities; }

    /// The scenario's entry laid over that of the scenario it is "like", and so on down to
    /// "default", with its patches on top.
    nxq::Value read(const std::string& feature, const std::string& scenario);
    void patch(const std::string& feature, const std::string& scenario, const nxq::Value& changes);

private:
    using Key = std::pair<std::string, std::string>;

    void load(const std::filesystem::path& path);
    void addAccount(const std::string& scenario, const nxq::Value& account);
    const nxq::Value& file(const std::string& feature) const;
    nxq::Value resolve(const nxq::Value& file, const std::string& scenario, int depth) const;

    std::map<std::string, nxq::Value> _files;
    std::vector<Identity> _identities;
    std::map<std::string, std::string> _likes;
    std::map<Key, std::vector<nxq::Value>> _patches;
    std::set<Key> _read;
};

}  // namespace standin
