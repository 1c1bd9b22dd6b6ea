#pragma once
// One guild-master research: its level (from the research reply) and its rules: the effect of a level,
// the guild points of the next level and its prerequisite, the research of the type before it.
#include <string>

#include "core/AssetVocabulary.h"
#include "guild/eMasterResearchType.h"
#include "server/GuildRecords.h"

class UserGuildMasterResearchInfo : public UserGuildResearchMasterInfoClass {
public:
    const UserGuildMasterResearchInfo* parent = nullptr;  // none for the first type
    eMasterResearchType researchType{};
    int maxLevel = 0;
    int needAmountForOpen = 0;  // guild points of the first level
    eAtlasType atlas = eAtlasType::UIIcon;
    std::string icon;
    std::string title;  // localised at construction
    float baseValue = 0;
    float increaseValue = 0;
    int increaseNeedAmount = 0;  // guild points added per level reached
    int parentLevelForResearch = 0;

    // The server-dependent values follow the chosen main server at this moment.
    UserGuildMasterResearchInfo(eMasterResearchType type, const UserGuildMasterResearchInfo* parent);

    int GetLevel() const { return level; }
    // 0 at level 0; else base + step × (level − 1): a ticket count for the two ticket caps, else × 0.01.
    float GetEffectValue() const;
    float GetEffectValuePercentage() const { return baseValue + increaseValue * static_cast<float>(level - 1); }
    int GetAmountForLevelUp() const { return needAmountForOpen + level * increaseNeedAmount; }
    bool CanLevelUp() const { return level < maxLevel; }
    bool CanOpen() const;
    void IncreaseLevel() { ++level; }
    std::string GetBasicInfo() const;
    std::string GetInfo() const;  // the prerequisite text while it is not met, else GetBasicInfo
};
