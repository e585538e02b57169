// The one door to the battle's tables. It holds no state: call it on an object or on the class.
#pragma once

#include "features/battle/config/BufferConfig.h"
#include "features/battle/config/RaceTypeConfig.h"
#include "features/battle/config/SkillConfig.h"

namespace battle {

struct BattleConfig {
    static SkillDefine getSkillDefineById(int id) {
        return SkillConfigXML::getInstance().getSkillDefineById(id);
    }

    static const SkillExecuteDefine* getSkillExecutDefine(std::optional<int> code) {
        return SkillExecuteXML::getInstance().getSkillExecutDefine(code);
    }

    static const RaceTypeDefine* getRaceTypeDefineById(int id) {
        return RaceTypeConfigXML::getInstance().getRaceTypeDefineById(id);
    }

    static double weakEffRestraintCoeff() {
        return RaceTypeConfigXML::getInstance().weakEffRestraintCoeff();
    }

    static double strongEffRestraintCoeff() {
        return RaceTypeConfigXML::getInstance().strongEffRestraintCoeff();
    }

    static BufferDefine getBufferDefineById(int id) {
        return BufferConfigXML::getInstance().getBufferDefineById(id);
    }
};

}  // namespace battle
