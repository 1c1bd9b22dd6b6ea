#pragma once
// The player's 14 artifacts, in type order, and the one way the rest of the game reads an artifact bonus
// (GetAbilityValue); one part of the save record.
#include <string>
#include <string_view>
#include <vector>

#include "player/UserArtifactInfo.h"
#include "server/iWWWResult.h"

class UserArtifactData : public iWWWResult {
public:
    std::vector<UserArtifactInfo> artifactList;  // exactly 14, the i-th of eArtifactType i

    UserArtifactData();

    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}

    void UpdateInfo();
    std::vector<UserArtifactInfo*> GetAllocatedArtifactList();
    std::vector<UserArtifactInfo*> GetUnAllocatedArtifactList();
    std::vector<UserArtifactInfo*> GetUnPurchasedArtifactList();
    // The value of the first placed artifact with that ability; 0 when none is placed.
    float GetAbilityValue(eArtifactAbilityType abilityType) const;

    std::string ToJson() const;
    // Copies the saved entries onto the artifacts by position. A text that is not an array of artifact
    // records changes nothing and answers false with the reason in *error; "" changes nothing.
    bool SetData(std::string_view data, std::string* error = nullptr);
};
