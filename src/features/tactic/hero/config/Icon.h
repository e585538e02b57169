// Which of the few hero-skill icons a skill shows.
#pragma once

namespace tactic::hero::config {

/// 1 for most skills, and for an unknown one.
constexpr int getIcon(int heroSkillId) {
    // clang-format off
    switch (heroSkillId) {
    case 301159: case 301183: case 301271: case 301325: case 301346:
    case 301372: case 301387: case 301536: case 301557: case 301648:
        return 2;
    case 301190: case 301343: case 301354: case 301574: case 301575: case 301717: case 301718:
        return 3;
    case 301160: case 301207:
        return 4;
    case 301232: case 301285: case 301331: case 301401: case 301402: case 301403: case 301404:
        return 9;
    default:
        return 1;
    }
    // clang-format on
}

}  // namespace tactic::hero::config
