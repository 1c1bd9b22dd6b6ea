/*
 * Owns the player's artifacts as one list built in the constructor and afterwards changed in
 * place. The filtered lists point into it, so a purchase or placement made through them changes
 * what ToJson saves. Loading overwrites the saved fields by position and then recomputes the
 * values derived from them.
 */
#include "player/UserArtifactData.h"

#include "codec/Json.h"

UserArtifactData::UserArtifactData() {
    // SetData matches saved entries by position, so this order must stay as it is. Max is the end
    // mark and gets no artifact.
    for (int i = 0; i < static_cast<int>(eArtifactType::Max); ++i) artifactList.emplace_back(static_cast<eArtifactType>(i));
    UpdateInfo();
}

void UserArtifactData::UpdateInfo() {
    for (UserArtifactInfo& a : artifactList) a.UpdateInfo();
}

std::vector<UserArtifactInfo*> UserArtifactData::GetAllocatedArtifactList() {
    std::vector<UserArtifactInfo*> list;
    for (UserArtifactInfo& a : artifactList)
        if (a.purchased && a.allocated) list.push_back(&a);
    return list;
}

std::vector<UserArtifactInfo*> UserArtifactData::GetUnAllocatedArtifactList() {
    std::vector<UserArtifactInfo*> list;
    for (UserArtifactInfo& a : artifactList)
        if (a.purchased && !a.allocated) list.push_back(&a);
    return list;
}

std::vector<UserArtifactInfo*> UserArtifactData::GetUnPurchasedArtifactList() {
    std::vector<UserArtifactInfo*> list;
    for (UserArtifactInfo& a : artifactList)
        if (!a.purchased) list.push_back(&a);
    return list;
}

float UserArtifactData::GetAbilityValue(eArtifactAbilityType abilityType) const {
    // Placement alone counts: the window places only purchased artifacts.
    for (const UserArtifactInfo& a : artifactList)
        if (a.allocated && a.abilityType == abilityType) return a.GetValue();
    return 0.0f;
}

std::string UserArtifactData::ToJson() const {
    // Copying into the base type keeps just the saved part; table values and texts are left out
    // and rebuilt by UpdateInfo.
    std::vector<UserArtifactInfoClass> saved(artifactList.begin(), artifactList.end());
    return codec::ToJsonText(saved);
}

bool UserArtifactData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    std::vector<UserArtifactInfoClass> saved;
    if (!codec::FromJsonText(data, saved, error)) return false;
    // Surplus saved entries are ignored, and a shorter save leaves the remaining artifacts as they
    // are: with 12 entries, indexes 12 and 13 keep their current state.
    for (size_t i = 0; i < saved.size() && i < artifactList.size(); ++i)
        static_cast<UserArtifactInfoClass&>(artifactList[i]) = saved[i];
    UpdateInfo();
    return true;
}
