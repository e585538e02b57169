// The game server's extensions, with the ids that requests carry.
#pragma once

#include <string_view>

enum class ExtendCommandConfig {
    UserExtension = 1,
    VRKExtension = 2,
    MaterialExtension = 3,
    TaskExtension = 6,
    SurveyExtension = 12,
    ArenaExtension = 16,
    UserDisplayExtension = 17,
    WarriorTowerExtension = 19,
    VipExtension = 21,
    BuddyExtension = 25,
    SwimmingExtension = 31,
    GiftBagExtension = 33,
    ActivityExtension = 37,
    FreshManExtension = 48,
    AntiAddictionExtension = 55,
    GreatSeaRouteExtension = 57,
    NewTempActivityExtension = 90,
    AllRoundPKExtension = 119,
    ConfigurableActivityExtension = 1007,
};

using Extension = ExtendCommandConfig;

/// The name by which the server knows the extension, for the log.
constexpr std::string_view extensionName(Extension extension) {
    using enum ExtendCommandConfig;
    switch (extension) {
        case UserExtension: return "UserExtension";
        case VRKExtension: return "VRKExtension";
        case MaterialExtension: return "MaterialExtension";
        case TaskExtension: return "TaskExtension";
        case SurveyExtension: return "SurveyExtension";
        case ArenaExtension: return "ArenaExtension";
        case UserDisplayExtension: return "UserDisplayExtension";
        case WarriorTowerExtension: return "WarriorTowerExtension";
        case VipExtension: return "VipExtension";
        case BuddyExtension: return "BuddyExtension";
        case SwimmingExtension: return "SwimmingExtension";
        case GiftBagExtension: return "GiftBagExtension";
        case ActivityExtension: return "ActivityExtension";
        case FreshManExtension: return "FreshManExtension";
        case AntiAddictionExtension: return "AntiAddictionExtension";
        case GreatSeaRouteExtension: return "GreatSeaRouteExtension";
        case NewTempActivityExtension: return "NewTempActivityExtension";
        case AllRoundPKExtension: return "AllRoundPKExtension";
        case ConfigurableActivityExtension: return "ConfigurableActivityExtension";
    }
    return "an unknown extension";
}
