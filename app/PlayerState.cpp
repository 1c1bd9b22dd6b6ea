/*
 * Copies chosen values out of the game's managers into plain records and turns them into JSON text
 * in one go. The structs fix the shape of the output and PlayerStateLine alone fills them, from
 * scratch at each call, so nothing is kept between two calls.
 */
#include "PlayerState.h"

#include <map>
#include <optional>
#include <vector>

#include "battle/GameManager.h"
#include "codec/Json.h"
#include "items/InventoryManager.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"

namespace {

// PlayerStateLine fills this by position, so the order of the fields and the braces there must
// change together.
struct WornItem {
    eItemID item = eItemID::None;
    eItemQuality quality = eItemQuality::C;
    int reinforce = 0;
    CODEC_RECORD(WornItem, item, quality, reinforce)
};

struct HeroState {
    eUnitID hero{};
    int level = 0;
    int grade = 0;
    std::map<eEquipSlotType, WornItem> equipment;  // the set in use, filled slots only
    CODEC_RECORD(HeroState, hero, level, grade, equipment)
};

// Both fields are int and are set by position: swapping them would still compile.
struct Slots {
    int items = 0;  // entries (stacks)
    int slots = 0;
    CODEC_RECORD(Slots, items, slots)
};

struct MissionState {
    eMissionID id = eMissionID::Max;
    bool done = false;  // finished, its reward not yet claimed
    CODEC_RECORD(MissionState, id, done)
};

struct GuildState {
    int no = 0;
    std::string name;
    int level = 0;
    CODEC_RECORD(GuildState, no, name, level)
};

// The optional members keep "there is none" apart from a record full of zeros.
struct State {
    std::map<eStageMode, int> bestStage;
    std::map<eAssetType, int64_t> assets;  // the stored kinds
    std::vector<HeroState> heroes;          // owned, in roster order
    Slots bag;
    Slots storage;
    std::optional<MissionState> mission;  // null once every mission is done
    int mails = 0;                         // waiting to be collected
    std::optional<GuildState> guild;       // null outside a guild
    CODEC_RECORD(State, bestStage, assets, heroes, bag, storage, mission, mails, guild)
};

}  // namespace

std::string PlayerStateLine() {
    DataManager* data = DataManager::Instance();
    UserData* user = data->userData.get();
    // Checked before the managers below are asked, so a call made too early gets an empty object.
    if (!user || !GameManager::allInited) return "{}";
    State state;
    // The ladders are listed by hand: another mode appears in the output only once it is added
    // here.
    for (const eStageMode mode : {eStageMode::Forest, eStageMode::IceKingdom, eStageMode::Hellfire})
        state.bestStage[mode] = user->GetClearedMaxStageLevel(mode);
    // Walks the kinds from 0 up to, not including, Max. An amount of zero is stored too, so the
    // set of keys stays the same from call to call.
    for (int kind = 0; kind < static_cast<int>(eAssetType::Max); ++kind)
        state.assets[static_cast<eAssetType>(kind)] = data->GetAssetAmount(static_cast<eAssetType>(kind));
    for (const UserCharacterInfo* hero : user->userCharacterData.GetPurchasedCharacterList()) {
        // The reference stays valid through this pass, as the vector grows only at the start of
        // the next one.
        HeroState& h = state.heroes.emplace_back();
        h.hero = hero->unitID;
        h.level = hero->level;
        h.grade = hero->GetGrade();
        const UserCharacterInfo::ItemSet& worn = hero->GetCharacterItemList();
        // The index in the set is the slot type's number. A slot counts as empty both with no item
        // object and with one whose id is None, and is then left out.
        for (size_t slot = 0; slot < worn.size(); ++slot)
            if (const ItemInfo* item = worn[slot].get(); item && item->itemID != eItemID::None)
                h.equipment[static_cast<eEquipSlotType>(slot)] = {item->itemID, item->itemQuality, item->reinforceLevel};
    }
    InventoryManager* bag = InventoryManager::Instance();
    state.bag = {bag->GetItemCount(), bag->GetAllSlotCount()};
    StorageManager* storage = StorageManager::Instance();
    state.storage = {storage->GetItemCount(), storage->GetAllSlotCount()};
    // With no current mission the field stays unset. A claimable mission is the one reported as
    // done.
    if (const MissionInfo* mission = MissionManager::GetCurrentMission())
        state.mission = MissionState{mission->missionID, mission->IsClaimable()};
    state.mails = static_cast<int>(user->GetMailList().size());
    if (const UserGuildData& guild = user->userGuildData; guild.IsJoinedGuild())
        state.guild = GuildState{guild.guildInfo.guildNo, guild.guildInfo.guildName, guild.GetGuildLevel()};
    return codec::ToJsonText(state);
}
