/*
 * Decides whether a step of the stage-clear ladder is reached, and words its title.
 */
#include "quests/StageClearArchivementInfo.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "player/DataManager.h"
#include "player/UserData.h"

bool StageClearArchivementInfo::CanGetReward() const {
    // A step made without an owner falls back to the current player's data; with neither, nothing
    // is reached.
    const UserData* user = owner_ ? owner_ : DataManager::Instance()->userData.get();
    return user && user->GetClearedRealMaxStageLevel(eStageMode::Forest) >= stage;
}

std::string StageClearArchivementInfo::GetTitle() const {
    return Format::Str("{0}\r\n{1}", ExtensionMethods::ToNumberFormat(stage), Locale::Text("스테이지"));
}
