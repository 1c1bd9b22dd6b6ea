#include "combat/BuffManager.h"

#include "player/DataManager.h"
#include "player/UserData.h"

void BuffManager::AddBuff(eBuffMenuType buff, int durationSec, bool is3xSpeed) {
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    UserSaveData& save = user->userSaveData;
    switch (buff) {
        case eBuffMenuType::Speed:
            if (is3xSpeed) save.Add3xSpeedTime(durationSec);
            else save.AddSpeedTime(durationSec);
            break;
        case eBuffMenuType::AutoLevelUp: save.AddAutoLevelUpTime(durationSec); break;
        case eBuffMenuType::AutoExtract: save.AddAutoExtractTime(durationSec); break;
        case eBuffMenuType::StageGold2x: save.AddGoldBuffTime(durationSec); break;
        default: break;
    }
}
