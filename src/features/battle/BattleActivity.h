// A developer's activity, which no screen opens: the server fights two fixed teams out.
#pragma once

#include "shell/activity/AbstractActivity.h"

namespace battle {

class BattleActivity : public AbstractActivity {
public:
    void onStart() override {}
    void start() override;

    // Further aids for developers.

    static void showBlendTest();
    static void fightWildPet();
    static void printRacesWithoutPosition();
};

}  // namespace battle
