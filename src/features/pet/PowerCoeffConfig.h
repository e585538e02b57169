// How much of a summoned pet's battle power counts towards its summoner's, from "data/summons.tsv".
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Context.h"

namespace pet {

class PowerCoeffConfig : public engine::Singleton<PowerCoeffConfig> {
public:
    PowerCoeffConfig();

    /// "1393_981"
    static std::string getKey(int summonerRaceId, int summonedRaceId);
    /// None for a pair that is not listed.
    static std::optional<double> find(int summonerRaceId, int summonedRaceId);

private:
    std::map<std::string, double> _coefficients;
};

}  // namespace pet
