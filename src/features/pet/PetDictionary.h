// The reference data of each kind of pet, from "data/pets.tsv". Ask `PetService::getPetByRaceId`.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "native/Table.h"

namespace pet {

class PetDictionary {
public:
    /// Throws for a row without a race id or a race type.
    static PetDictionary parseXml(const nxq::Row& row);

    int getRaceId() const { return _raceId; }
    const std::string& getOrgName() const { return _orgName; }
    const std::string& getDesc() const { return _desc; }
    /// None for a row without one.
    std::optional<int> getJob() const { return _job; }
    const std::string& getHeight() const { return _height; }
    const std::string& getWeight() const { return _weight; }

    /// Battle race-type ids, 0 to 25.
    const std::vector<int>& getAttArr() const { return _attArr; }
    /// Label indexes, which are the battle ids plus 1; -1 for none.
    int getAttribute1() const { return attribute(0); }
    int getAttribute2() const { return attribute(1); }

    const std::string& getDictionaryId() const { return _dictionaryId; }
    const std::string& getFavour() const { return _favour; }
    const std::string& getBirthPlace() const { return _birthPlace; }
    const std::string& getRare() const { return _rare; }
    const std::string& getSendPlace() const { return _sendPlace; }
    const std::string& getEvolutionInfo() const { return _evolutionInfo; }
    std::optional<int> getNorSkillNo() const { return _norSkillNo; }
    std::optional<int> getUltSkillNo() const { return _ultSkillNo; }
    std::optional<int> getHeroSkillNo() const { return _heroSkillNo; }
    const std::string& getEvolutionToolDes() const { return _evolutionTool; }
    const std::string& getStarGodSkillName() const { return _starGodSkillName; }
    const std::string& getStarGodSkillDesc() const { return _starGodSkillDesc; }
    const std::string& getReLearnPower() const { return _reLearnPower; }
    const std::string& getReStarGod() const { return _reStarGod; }
    const std::string& getSign() const { return _sign; }

private:
    friend class PetInfo;

    int attribute(std::size_t n) const { return n < _attArr.size() ? _attArr[n] + 1 : -1; }

    int _raceId = 0;
    std::string _orgName;
    std::string _desc;
    std::optional<int> _job;
    std::string _height;
    std::string _weight;
    std::vector<int> _attArr;
    std::string _dictionaryId;
    std::string _favour;
    std::string _birthPlace;
    std::string _rare;
    std::string _sendPlace;
    std::string _evolutionInfo;
    std::optional<int> _norSkillNo;
    std::optional<int> _ultSkillNo;
    std::optional<int> _heroSkillNo;
    std::string _evolutionTool;
    std::string _starGodSkillName;
    std::string _starGodSkillDesc;
    std::string _reLearnPower;
    std::string _reStarGod;
    std::string _sign;
};

/// The whole catalogue.
class PetInfo {
public:
    PetInfo();

    /// Always the same entry for one race id. An unknown id gets the columns of race 1.
    const PetDictionary& get(int raceId);

private:
    std::unordered_map<int, PetDictionary> _entries;
};

}  // namespace pet
