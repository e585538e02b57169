// The game server's extensions, with the ids that requests carry.
#pragma once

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
