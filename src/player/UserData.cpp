/*
 * Keeps one player's state in step with the server and computes the values the game derives from
 * it, such as stage progress, drop rates, ticket counts, prices and reset times. Loading and
 * saving are chains of server calls whose replies all come back through OnResult: a load may first
 * resend a record kept on the device, and a save checks the connection before it uploads. Saving
 * is refused until a load has ended in Done, so a failed load cannot lead to an upload of default
 * values. Most of the other methods read or change fields of userSaveData, which reach the server
 * with the next save.
 */
#include "player/UserData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameManager.h"
#include "battle/StageTreasureBox.h"
#include "codec/Utf8.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/GPGSManager.h"
#include "core/Global.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/UtilKeys.h"
#include "core/UtilNumber.h"
#include "core/UtilTime.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UnsentSave.h"
#include "quests/MissionManager.h"
#include "server/EventRequests.h"
#include "server/StartupRequests.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "social/ChatManager.h"
#include "quests/SelectArrow.h"
#include "store/StoreUI.h"
#include "ui/AlramManager.h"
#include "ui/Toast.h"
#include "worldmapmodes/WorldMapIsland.h"

namespace {

// Selectors for StageField: the stage being played, the best stage since the last reset, and the
// best stage ever. StageField treats any selector other than the first two as kRealMax.
constexpr int kCurrent = 0, kClearedMax = 1, kRealMax = 2;
constexpr int64_t kMaxStoredTicket = 100;  // twice the most tickets a player can hold

bool IsTicket(eAssetType t) { return t == eAssetType::DungeonTicket || t == eAssetType::PvPTicket; }

// Formation position of a hero for formation 0 (all), 1 (stage) or 2 (PvP); -1 for any other index.
int PositionIn(const UserCharacterInfo& hero, int formation) {
    // GetPosition is called only with the three formation indexes it is known to take here; a
    // stored index outside them ends as -1, which SaveData tests for.
    if (formation < 0 || formation > 2) return -1;
    return static_cast<int>(hero.GetPosition(formation));
}

std::string Unit(int64_t value, const std::string& word) { return Format::Str("{0}{1}", value, word); }

}  // namespace

UserData::UserData() { Init(); }

// Init runs first so that the owner link and the boss reward list exist before the record is read.
// The result of JsonToData is not passed on, so a caller cannot learn from this constructor
// whether every part was readable.
UserData::UserData(const SaveDataClass& record) {
    Init();
    SaveData::JsonToData(*this, record, false);
}

void UserData::Init() {
    // storeData holds a raw pointer back to this object, so it must not outlive it or be carried
    // into another UserData without being set again.
    storeData.owner = this;
    // Cleared first so that running Init twice does not double the entries; SetClearedStageLevel
    // would then count a boss reward twice.
    checkClearBossReward.clear();
    checkClearBossReward.push_back({eStageMode::Forest, eArchivementID::ClearBossStage});
    checkClearBossReward.push_back({eStageMode::IceKingdom, eArchivementID::IceKingdomClearBossStage});
    checkClearBossReward.push_back({eStageMode::Hellfire, eArchivementID::HellClearBossStage});
}

void UserData::Update() {
    userSaveData.Update();
    questData.Update();
    dungeonData.Update();
    userGuildData.Update();
    dailyQuestData.Update();
    islandData.Update();
    islandStorageData.Update();
    archivementData.Update();
    // Tickets are refreshed on each 60th frame rather than on each one: about once a second at 60
    // frames per second, every two seconds at 30.
    if (engine::Time::frameCount() % 60 == 0) {
        userSaveData.UpdateTicket(eAssetType::DungeonTicket);
        userSaveData.UpdateTicket(eAssetType::PvPTicket);
    }
}

// The miner data is not part of Update, so it moves on only when this is called.
void UserData::ForceUpdate() { worldMapMinerData.Update(); }

// ---- load and save

void UserData::LoadData() {
    // A record the last launch could not store goes first, so that the server's older one is not what loads.
    if (DataManager::Instance()->userData.get() == this) {
        // Only the live player's object looks for a kept record; any other UserData goes straight
        // to SendLoad.
        if (std::optional<std::string> kept = UnsentSave::Find()) {
            // Set before the call, because OnResult uses this flag to tell the resend from an
            // ordinary save, and the reply must find it set. The load itself is then started from
            // OnResult.
            resendingKept_ = true;
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SaveUserData, *kept);
            return;
        }
    }
    SendLoad();
}

// Asks the server for the record, from LoadData or, after a resend, from OnResult. The reply
// arrives in OnResult as LoadUserData.
void UserData::SendLoad() {
    RequestUserDataClass request;
    request.userID = DataManager::GetUserID();
    request.userGID = GPGSManager::Instance()->GetID();
    request.userGIDToken = GPGSManager::Instance()->GetToken();
    // The configured package name has priority; the identifier of the running application is used
    // only when that is empty.
    request.package = Global::PACKAGE.empty() ? engine::Application::identifier() : Global::PACKAGE;
    request.clientVersion = Global::CLIENT_VERSION;
    request.clientOS = DataManager::GetClientOS();
    request.clientOSDetail = engine::SystemInfo::operatingSystem();
    request.deviceModel = engine::SystemInfo::deviceModel();
    switch (engine::SystemInfo::deviceType()) {
        case engine::DeviceType::Handheld: request.deviceType = "Handheld"; break;
        case engine::DeviceType::Console: request.deviceType = "Console"; break;
        case engine::DeviceType::Desktop: request.deviceType = "Desktop"; break;
        default: request.deviceType = "Unknown"; break;
    }
    request.graphicDeviceName = engine::SystemInfo::graphicsDeviceName();
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::LoadUserData, request.ToJson());
}

// Starts a save. True means that the connection check was sent, not that anything was stored; that
// shows later in saved, which OnResult sets. passCheckPause skips the pause test alone, so an
// unfinished load or an open system popup still refuses the save.
bool UserData::SaveData(bool passCheckPause, bool showResult, bool forceSaveToServer) {
    if (initLoadUserDataResult != eLoadingDataResult::Done || !GameManager::inited) return false;
    if (!passCheckPause && GameManager::Instance()->IsPause()) return false;
    if (SystemPopupManager::isShow) return false;

    // Cleared only after the guards, so a refused call leaves the result of the previous save as
    // it was.
    saved = false;
    needToShowResult = showResult;
    userSaveData.forceSaveToServer = forceSaveToServer;

    userSaveData.language = std::string(codec::EnumName(Locale::GetCurrentSupportLanguage()));
    userSaveData.useDeviceModel = engine::SystemInfo::deviceModel();
    userSaveData.communityLang = ChatManager::GetSavedActiveLanguage();

    // The representative hero: the head hero when it stands in the formation in use, else the first
    // placed hero. With nobody placed the stored fields stay.
    const std::vector<UserCharacterInfo*> placed = userCharacterData.GetAllocatedCharacterList(-1);
    // GetHeadHeroID returns the first placed hero when nobody stands at the stored position. Its
    // id and position are then stored, so later lookups agree. With formation 1 and stored
    // position 4, a hero at 4 is kept; if 4 is empty, the first placed hero takes over.
    if (!placed.empty()) {
        const eUnitID head = GetHeadHeroID();
        const UserCharacterInfo* hero = placed.front();
        for (const UserCharacterInfo* h : placed) {
            if (h->unitID == head) {
                hero = h;
                break;
            }
        }
        userSaveData.representationHeroID = static_cast<int>(hero->unitID);
        const int position = PositionIn(*hero, userSaveData.teamFormatinoIndex);
        // A negative position, such as PositionIn gives for a formation index outside 0 to 2, must
        // not overwrite the last usable one.
        if (position >= 0) userSaveData.representationHeroIndex = position;
    }

    UserGuildInfo& guild = userGuildData.guildInfo;
    // Guild number 0 stands for no guild. Otherwise the player's own row in the member list gets
    // the same hero, so the local guild list does not show the old one until it is next fetched.
    if (guild.guildNo != 0) {
        for (GuildUserInfo& member : guild.guildMemerList) {
            if (member.userNo != userSaveData.no) continue;
            member.representationHeroID = static_cast<eUnitID>(userSaveData.representationHeroID);
            break;
        }
    }

    WWWManager* www = WWWManager::Instance();
    // Noted before the connection check goes out, because handling the reply can build a save
    // record and the count would no longer be the one from before this save.
    www->recordsBeforeSave = www->saveRecordsTaken;
    www->CallServerAPI(this, eServerAPIType::JustCheckConnect);
    return true;
}

// Replaces freshly loaded data with the record kept on the device, if that one is at least as new
// and belongs to the same account. It must run after the server's record has been read, since it
// compares against userSaveData.
void UserData::TakeKeptRecord() {
    if (DataManager::Instance()->userData.get() != this) return;
    const std::optional<std::string> kept = UnsentSave::Find();
    if (!kept) return;
    const std::optional<SaveDataClass> record = UnsentSave::Record(*kept);
    UserSaveDataClass keptProfile;
    // The profile is read into a scratch object, so the loaded data is untouched until the
    // decision is made. The tests run left to right: the record must decode, contain a profile
    // part, and that part must parse.
    const bool readable = record && record->_userSaveData && keptProfile.LoadJson(*record->_userSaveData);
    // The server's record wins when it is another account's or was saved later (another device played).
    if (!readable || keptProfile.no != userSaveData.no || keptProfile.lastSaveTime < userSaveData.lastSaveTime) {
        engine::Debug::LogWarning("LoadUserData: the record kept on the device was not taken");
        // A rejected record is dropped, or the next launch would find it again and send it. An
        // accepted one is not forgotten here, because it has not been stored on the server yet.
        UnsentSave::Forget();
        return;
    }
    std::vector<std::string> badParts;
    if (!SaveData::JsonToData(*this, *record, true, &badParts))
        engine::Debug::LogError("LoadUserData: unreadable parts of the kept record");
    engine::Debug::Log("LoadUserData: took the newer record kept on the device");
}

// Carries the load and save chains forward. For a save, JustCheckConnect leads to SaveUserData,
// whose reply sets the outcome; for a load, the reply to a resend leads to SendLoad and then to
// LoadUserData.
void UserData::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    switch (apiType) {
        case eServerAPIType::LoadUserData: {
            // A failed call and a reply without a usable record both end as a null pointer and
            // share the error path below.
            const SaveDataClass* record = result == eServerResult::OK ? WWWRecord<SaveDataClass>(data) : nullptr;
            std::vector<std::string> badParts;
            if (!record || !SaveData::JsonToData(*this, *record, true, &badParts)) {
                // Saving stays off after a failed load, so the server's record is never replaced by defaults.
                if (!badParts.empty()) {
                    std::string names;
                    for (const std::string& name : badParts) names += (names.empty() ? "" : ", ") + name;
                    engine::Debug::LogError("LoadUserData: unreadable parts of the save record: " + names);
                }
                // SaveData accepts only Done, so this state is what keeps saving off.
                initLoadUserDataResult = eLoadingDataResult::Error;
                SystemPopupManager::Instance()->Show(eSystemPopupType::ErrorConnectToServer, "", "", "", "", "");
                return;
            }
            // The kept record is still unsent (its upload failed again): it is the newer state.
            TakeKeptRecord();
            // The guild request and the island refresh come after TakeKeptRecord, so they work
            // from the final state and not from a server record that was just replaced.
            userGuildData.RequestGuildInfo(true);
            islandData.UpdateIslandInfo();
            // These copies hold the times as they were at load, for comparison after the live
            // fields change. They too must be taken after TakeKeptRecord.
            before2XSpeedTime = userSaveData.finishSpeedTime;
            before3XSpeedTime = userSaveData.finish3xSpeedTime;
            beforeGoldTime = userSaveData.finishGoldBuffTime;
            beforeLastSaveTime = userSaveData.lastSaveTime;
            // Only the live player's nickname is stored for the account; another UserData loaded
            // through the same path must not overwrite it.
            if (DataManager::Instance()->userData.get() == this) Util::SaveAccountNickname(userSaveData.nickName);
            // Set last, because from here on SaveData may run and would upload whatever is in the
            // fields.
            initLoadUserDataResult = eLoadingDataResult::Done;
            return;
        }
        case eServerAPIType::JustCheckConnect:
            // The removed mails stay removed either way and go out with the next stored save.
            mailData.ProcessTempRemoveMail();
            if (result != eServerResult::OK) {
                // No connection: nothing is uploaded, and the save ends as a failed upload would, its
                // record kept on the device.
                UnsentSave::KeepState();
                // Enters the SaveUserData case by hand, so the toast, the stored error and the
                // hiding of the indicator are written once for both kinds of failure.
                OnResult(eServerAPIType::SaveUserData, eServerResult::ERROR, data);
                return;
            }
            // The upload takes the record when it is built, so the mails just removed stay removed.
            WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SaveUserData);
            return;
        case eServerAPIType::SaveUserData:
            // Tested before the ordinary save handling, so a resend at launch shows no toast and
            // does not set saved. The flag is cleared before SendLoad so that the next real save
            // is not mistaken for a resend.
            if (resendingKept_) {
                // Stored or not, the load follows; a kept record still unsent is taken over the loaded one.
                resendingKept_ = false;
                if (result != eServerResult::OK) engine::Debug::LogWarning("the record kept on the device was not stored");
                SendLoad();
                return;
            }
            if (result != eServerResult::OK) {
                // Also when the offline gate or a failed connection check answered before any upload.
                DataManager::Instance()->savedDataResult = eServerResult::ERROR;
                Toast::Show(eToastType::NormalMessage, Locale::Text("게임을 저장하지 못했습니다.\r\n인터넷 연결을 확인하세요."), 0,
                            2.3f);
            } else {
                // Cleared only once the server has stored the save; after a failure the count
                // stays and goes out with a later one.
                userSaveData.newStageClearCount = 0;
                saved = true;
                if (needToShowResult) Toast::Show(eToastType::NormalMessage, Locale::Text("게임을 저장 했습니다."), 0, 2.3f);
                StoreUI::ClearRestorePurchase();
            }
            // Applies to success and failure alike, so the indicator does not stay on after a
            // failed save.
            if (needToShowResult) LoadingManager::Instance()->SetShowIndicator(false);
            return;
        default: return;  // the stage-clear event's reply is ignored
    }
}

// ---- stage progress

int* UserData::StageField(eStageMode stageMode, int which) {
    // The one place that maps a mode and a selector to a field. A new stage mode needs a case
    // here; without it the getters report 1 and the setters do nothing.
    UserSaveData& s = userSaveData;
    switch (stageMode) {
        case eStageMode::Forest: return which == kCurrent ? &s.currentStageLevel : which == kClearedMax ? &s.maxStageLevel : &s.realMaxStageLevel;
        case eStageMode::IceKingdom: return which == kCurrent ? &s.iceCurrentStageLevel : which == kClearedMax ? &s.iceMaxStageLevel : &s.iceRealMaxStageLevel;
        case eStageMode::Hellfire: return which == kCurrent ? &s.hellCurrentStageLevel : which == kClearedMax ? &s.hellMaxStageLevel : &s.hellRealMaxStageLevel;
        default: return nullptr;
    }
}

const int* UserData::StageField(eStageMode stageMode, int which) const {
    // The cast only lets the two overloads share one switch. The other overload writes nothing,
    // and the pointer becomes const again on return.
    return const_cast<UserData*>(this)->StageField(stageMode, which);
}

namespace {
// Turns a missing field, 0 and negative values into 1, so callers can take a logarithm or a power
// of a stage without testing it. A stored 7 stays 7.
int AtLeastOne(const int* v) { return (v == nullptr || *v < 2) ? 1 : *v; }
}  // namespace

int UserData::GetCurrentStageLevel(eStageMode m) const { return AtLeastOne(StageField(m, kCurrent)); }
int UserData::GetClearedMaxStageLevel(eStageMode m) const { return AtLeastOne(StageField(m, kClearedMax)); }
int UserData::GetClearedRealMaxStageLevel(eStageMode m) const { return AtLeastOne(StageField(m, kRealMax)); }

// The setters store the level as given, without a lower limit; the getters are what keep readers
// at 1 or more.
void UserData::SetClearedCurrentStageLevel(eStageMode m, int level) {
    if (int* v = StageField(m, kCurrent)) *v = level;
}
void UserData::SetClearedMaxStageLevel(eStageMode m, int level) {
    if (int* v = StageField(m, kClearedMax)) *v = level;
}
void UserData::SetClearedRealMaxStageLevel(eStageMode m, int level) {
    if (int* v = StageField(m, kRealMax)) *v = level;
}

// Resets the best stage in all three modes but leaves the current stage and the best ever. Rates
// and rewards that follow the best ever therefore survive a reset.
void UserData::ResetMaxStageLevel() {
    static constexpr eStageMode kModes[] = {eStageMode::Forest, eStageMode::IceKingdom, eStageMode::Hellfire};
    for (eStageMode m : kModes) SetClearedMaxStageLevel(m, 1);
}

// Records a cleared stage for the mode in play. The two best values are raised separately: with a
// best ever of 300 and a reset best of 1, clearing 50 can bring a chest but adds nothing to the
// ClearStage achievement.
void UserData::SetClearedStageLevel(int stageLevel) {
    const eStageMode mode = GameManager::Instance()->currentStageMode;

    SetClearedCurrentStageLevel(mode, stageLevel);

    if (stageLevel >= 20 && MissionManager::GetCurrentMissionID() == eMissionID::StageClear) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    }

    // Only a new best since the last reset gets a chance at the chest, so repeating a stage does
    // not roll again.
    if (GetClearedMaxStageLevel(mode) < stageLevel) {
        SetClearedMaxStageLevel(mode, stageLevel);
        if (GameManager::inited) {
            // The chest's chance follows the best stage ever from before this one is recorded.
            const int realMax = GetClearedRealMaxStageLevel(mode);
            // A larger range makes a roll of 0 rarer as the player advances: a best of 150 gives
            // 3, 499 gives 5, 500 gives 7 and 3000 gives 10.
            const int n = realMax <= 199 ? 3 : realMax <= 499 ? 5 : realMax <= 2999 ? 7 : 10;
            if (engine::Random::Range(0, n) == 0)
                if (StageTreasureBox* box = GameManager::Instance()->stageTreasureBox.get()) box->Show();
        }
    }

    if (GetClearedRealMaxStageLevel(mode) < stageLevel) {
        SetClearedRealMaxStageLevel(mode, stageLevel);
        archivementData.IncreaseCount(eArchivementID::ClearStage, 1);
        if (mode == eStageMode::Forest) {
            const int realMax = GetClearedRealMaxStageLevel(eStageMode::Forest);
            // Reports Forest milestones at 20, 40, 60 and so on. The new best must land on the
            // multiple itself: a step from 39 to 41 sends nothing.
            if (realMax > 9 && realMax % 20 == 0) {
                RequestSendEventInfo request;
                request.userID = DataManager::GetUserID();
                request.eventType = eEventType::StageClear;
                request.eventValue = stageLevel;
                WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendEventInfo, request.ToJson());
            }
        }
    }

    // One boss reward step is due per started block of 500 stages: 1 to 500 gives 1, 501 gives 2,
    // 1200 gives 3. The division is done in double because integer division would round down
    // before ceil sees it.
    const int c = static_cast<int>(std::ceil(static_cast<double>(stageLevel) / 500.0));
    for (const ClearBossRewardInfo& entry : checkClearBossReward) {
        if (entry.stageMode != mode) continue;
        // Level and accumulated count together are the steps already credited. At most one is
        // added per call, so an achievement that lags behind catches up over several clears.
        const int64_t reached = archivementData.GetLevel(entry.archivementID) + archivementData.GetAccumulateCount(entry.archivementID);
        if (reached < c) archivementData.IncreaseCount(entry.archivementID, 1);
    }
}

// ---- head hero and profile values

eUnitID UserData::GetHeadHeroID() const {
    const std::vector<UserCharacterInfo*> placed = userCharacterData.GetAllocatedCharacterList(-1);
    const int formation = userSaveData.teamFormatinoIndex;
    for (const UserCharacterInfo* hero : placed) {
        if (PositionIn(*hero, formation) == userSaveData.representationHeroIndex) return hero->unitID;
    }
    if (!placed.empty()) return placed.front()->unitID;
    return eUnitID::GrandKnight;  // the default representative hero
}

// Unlike GetHeadHeroID, this searches all purchased heroes, and its fallback is the GrandKnight
// entry, purchased or not, rather than the first placed hero. The two can name different heroes
// when no position matches. The result is null only when the hero list is empty.
UserCharacterInfo* UserData::GetHeadHero() const {
    const std::vector<UserCharacterInfo*> heroes = userCharacterData.GetCharacterList();
    const int formation = userSaveData.teamFormatinoIndex;
    for (UserCharacterInfo* hero : heroes) {
        if (!hero->purchased) continue;
        if (PositionIn(*hero, formation) == userSaveData.representationHeroIndex) return hero;
    }
    for (UserCharacterInfo* hero : heroes) {
        if (hero->unitID == eUnitID::GrandKnight) return hero;
    }
    return heroes.empty() ? nullptr : heroes.front();
}

int UserData::GetAllocatedHeroCount() const {
    return static_cast<int>(userCharacterData.GetAllocatedCharacterList(-1).size());
}

int64_t UserData::GetTotalBattlePower(eUserInfoType userInfoType, int teamFormationIndex) const {
    int64_t total = 0;
    for (UserCharacterInfo* hero : userCharacterData.GetAllocatedCharacterList(teamFormationIndex))
        total += hero->GetTotalBattlePower(userInfoType);
    return total;
}

std::string UserData::GetPortrait() const { return Util::GetPortrait(userSaveData.portraitIndex); }
std::string UserData::GetBadgeIcon() const { return Util::GetRankIcon(userSaveData.badgeLevel); }
std::string UserData::GetBadgeName() const { return Util::GetRankName(userSaveData.badgeLevel); }

std::string UserData::GetTotalBattleRecord() const {
    // Both formats take the same seven arguments in the same order; they differ only in the space
    // between number and word. Three wins and two losses read "3승 2패" in the first, while the
    // second puts a space after each number.
    const char* format = DataManager::IsMultibyteLanguage() ? "{0}: {1}{2} {3}{4}   {5}: {6}%"
                                                            : "{0}: {1} {2} {3} {4}   {5}: {6}%";
    return Format::Str(format, Locale::Text("총 전적"), userSaveData.myPvPInfo.totalBattleWin, Locale::Text("승"),
                       userSaveData.myPvPInfo.totalBattleLose, Locale::Text("패"), Locale::Text("승률"),
                       userSaveData.GetWinRate());
}

void UserData::AddMail(MailInfo mail, int day) {
    // Titles come from the server, the store and the text table: the kept one is always well-formed text.
    mail.title = codec::WellFormedUtf8(mail.title);
    // The expiry is stored as a point in time, not a duration: 7 days is now plus 604800 seconds.
    // Widening day before the multiplication keeps large values from overflowing int.
    mail.remainTime = Util::GetAddTime(static_cast<int64_t>(day) * 86400);
    mail.date = Util::Now();
    mailData.AddMail(std::move(mail));
    AlramManager::SetShowNew(eAlramType::Mail);
}

void UserData::SetMaxDungeonTicket(int count) {
    userSaveData.maxDungeonTicketCount = std::clamp(count, 0, UserSaveDataClass::MAX_TICKET_CAP);
}
void UserData::SetMaxPvPTicket(int count) {
    userSaveData.maxPvPTicketCount = std::clamp(count, 0, UserSaveDataClass::MAX_TICKET_CAP);
}

// ---- stored assets

void UserData::UpdateAsset(eAssetType assetType, int64_t delta) {
    const int k = static_cast<int>(assetType);
    if (k < 0 || k >= UserSaveDataClass::ASSET_COUNT) {
        engine::Debug::LogError("UpdateAsset: not a stored asset kind");
        return;
    }
    int64_t& v = userSaveData.asset[static_cast<size_t>(k)];
    int64_t w;
    // On overflow w holds a wrapped number, so it is replaced by the limit in the direction of
    // delta. Without this a huge gain could turn negative and be stored as 0 by the next test.
    if (__builtin_add_overflow(v, delta, &w)) w = delta > 0 ? std::numeric_limits<int64_t>::max() : 0;
    if (w < 0) {
        v = 0;
    } else if (IsTicket(assetType)) {
        // The comparison in float loses nothing that matters: whole numbers up to the cap of 100
        // are exact, and anything above becomes 100.
        v = static_cast<int64_t>(std::min(static_cast<float>(w), static_cast<float>(kMaxStoredTicket)));
    } else {
        v = w;
    }
}

int64_t UserData::GetAssetAmount(eAssetType assetType) const {
    const int k = static_cast<int>(assetType);
    if (k < 0 || k >= UserSaveDataClass::ASSET_COUNT) return 0;
    // Stored amounts are twice the real ones and the division drops a remainder, so 100 stored is
    // 50 and 7 is 3.
    return userSaveData.asset[static_cast<size_t>(k)] / 2;
}

// ---- drops

float UserData::GetItemDropRate() const {
    // Uses the best stage ever, so the higher rate for beginners does not return after a reset.
    return GetClearedRealMaxStageLevel(GameManager::Instance()->currentStageMode) < 100 ? 0.25f : 0.05f;
}

float UserData::GetMaterialDropRate() const {
    const float stage = static_cast<float>(GetCurrentStageLevel(GameManager::Instance()->currentStageMode));
    switch (GameManager::Instance()->currentStageMode) {
        // The rate grows with the current stage up to a cap: Ice Kingdom gives 0.6 at stage 20 and
        // stops at 0.7 from stage 30, Forest gives 0.5 at stage 50 and stops at 0.6 from stage
        // 100.
        case eStageMode::IceKingdom: return std::clamp(stage / 100.0f + 0.4f, 0.4f, 0.7f);
        case eStageMode::Forest: return std::clamp(stage / 500.0f + 0.4f, 0.4f, 0.6f);
        default: return 0.3f;
    }
}

float UserData::GetItemDropQualityRate(eItemQuality quality) const {
    const int stage = GetCurrentStageLevel(GameManager::Instance()->currentStageMode);
    // The stage is at least 1 here, so the logarithm is never negative or undefined. Stage 1024
    // gives L = 10, which means 0.0001 for S and, before any guild bonus, 0.001 for A and 0.07 for
    // B.
    const float L = static_cast<float>(std::log2(static_cast<double>(stage)));
    switch (quality) {
        case eItemQuality::S: return std::clamp(L * 0.001f * 0.01f, 0.0f, 0.01f);
        case eItemQuality::A:
            return std::clamp(L * 0.01f * 0.01f + userGuildData.GetMasterEffectValue(eMasterResearchType::MagicItemChangeB), 0.0f, 0.1f);
        case eItemQuality::B:
            // Without a guild bonus the subtraction makes this negative below stage 8, where L is
            // under 3; the clamp turns that into 0.
            return std::clamp(L * 0.01f - 0.03f + userGuildData.GetMasterEffectValue(eMasterResearchType::MagicItemChangeA), 0.0f, 0.3f);
        default: return 1.0f;
    }
}

float UserData::GetAddWorldDungeonDropRate() const {
    // Reaches 0.5 at a respect count of 1500 and its limit of 3 at 9000.
    return std::clamp(static_cast<float>(userSaveData.respectCount) / 3000.0f, 0.0f, 3.0f);
}

// ---- rebirth

bool UserData::CanRebirth() const {
    // Tests the best stage since the last reset, so after ResetMaxStageLevel the required stage
    // has to be reached again.
    return GetClearedMaxStageLevel(GameManager::Instance()->currentStageMode) >= DataManager::CAN_REBIRTH_STAGE;
}

int UserData::GetAmountRebirthPoint(int stage) {
    // Stage 100 gives 100 to the power 1.3, about 398.1, and so 399 points. The added 1 keeps the
    // reward above zero for the lowest stages.
    return static_cast<int>(Util::ToLong(engine::Mathf::Pow(static_cast<float>(stage), 1.3f))) + 1;
}

int UserData::GetAmountRebirthPoint() const {
    const eStageMode mode = GameManager::Instance()->currentStageMode;
    // The factor is applied after the conversion to a whole number, so a best stage of 100 pays
    // 399 in Forest, 798 in Ice Kingdom and 1197 in Hellfire.
    const int f = mode == eStageMode::IceKingdom ? 2 : mode == eStageMode::Hellfire ? 3 : 1;
    return GetAmountRebirthPoint(GetClearedMaxStageLevel(mode)) * f;
}

int UserData::GetAmountJewelForDoubleRebirthPoint() const {
    const int max = GetClearedMaxStageLevel(GameManager::Instance()->currentStageMode);
    if (max < 100) return 5;
    // A best stage of 600 gives 30 to the power 1.1, about 42.15, and a price of 47. Below 100 the
    // price is a flat 5.
    return static_cast<int>(Util::ToLong(engine::Mathf::Pow(static_cast<float>(max) / 20.0f, 1.1f))) + 5;
}

// ---- daily dungeons

void UserData::CheckReset(std::string& date) {
    // An empty date means that no reset is pending, and it is tested first so that it is not
    // parsed as a time. A date that has been reached is emptied.
    if (!date.empty() && Util::GetDiffSec(date, Util::Now()) <= 0) date.clear();
}

float UserData::ResetProgress(const std::string& date) {
    // Share of a 24 hour wait that has passed: with 6 hours left r is 0.25 and the result 0.75. A
    // date already past gives 1, and one more than a day ahead gives 0.
    const float r = static_cast<float>(Util::GetDiffSec(date, Util::Now())) / 86400.0f;
    if (r < 0.0f) return 1.0f;
    return 1.0f - std::min(r, 1.0f);
}

namespace {
struct Split {
    int64_t days, hours, minutes, seconds;
};
// Takes the larger units off one after another, leaving the rest for the next: 93784 seconds
// become 1 day, 2 hours, 3 minutes and 4 seconds.
Split SplitSeconds(int64_t s) {
    Split p{};
    p.days = s / 86400;
    if (p.days > 0) s -= p.days * 86400;
    p.hours = s / 3600;
    if (p.hours > 0) s -= p.hours * 3600;
    p.minutes = s / 60;
    if (p.minutes > 0) s -= p.minutes * 60;
    p.seconds = s;
    return p;
}
std::string Two(int64_t a, const std::string& wa, int64_t b, const std::string& wb) {
    return Format::Str("{0}{1} {2}{3}", a, wa, b, wb);
}
}  // namespace

// Shows the largest unit and the one right below it, leaving out a zero: 93784 seconds read "1일
// 2시", exactly one hour reads "1시". Minutes stand alone, so 125 seconds read "2분".
std::string UserData::ResetLongText(const std::string& date) {
    const Split p = SplitSeconds(Util::GetDiffSec(date, Util::Now()));
    if (p.days > 0) return p.hours > 0 ? Two(p.days, Locale::Text("일"), p.hours, Locale::Text("시")) : Unit(p.days, Locale::Text("일"));
    if (p.hours > 0) return p.minutes > 0 ? Two(p.hours, Locale::Text("시"), p.minutes, Locale::Text("분")) : Unit(p.hours, Locale::Text("시"));
    if (p.minutes > 0) return Unit(p.minutes, Locale::Text("분"));
    return Unit(p.seconds, Locale::Text("초"));
}

std::string UserData::ResetShortText(const std::string& date) {
    return UserSaveData::ShortText(Util::GetDiffSec(date, Util::Now()));
}

// ---- island tickets and shield

void UserData::ChangeIslandTicket(eIslandTicketType type, bool purchased, int delta, bool clamp) {
    const bool battle = type == eIslandTicketType::Battle;
    // A reference selects one of four counters, by ticket type and by free or purchased, so the
    // change below is written once. Any type other than Battle counts as a participant ticket.
    int& count = battle ? (purchased ? userSaveData.islandTicketPurchase : userSaveData.islandTicket)
                        : (purchased ? userSaveData.islandParticipantTicketPurchase : userSaveData.islandParticipantTicket);
    // Spending is clamped, so using a ticket at 0 leaves 0; IncreaseIslandTicket passes false and
    // adds without a limit.
    count = clamp ? std::clamp(count + delta, 0, 999) : count + delta;
}

void UserData::ConsumeIslandTicket(eIslandTicketType ticketType, bool purchasedTicket) {
    if (ticketType == eIslandTicketType::Participant) {
        // For participant tickets the purchasedTicket argument is ignored: free ones are spent
        // first and purchased ones only when none are left. Battle tickets follow the caller's
        // choice.
        ChangeIslandTicket(ticketType, userSaveData.islandParticipantTicket <= 0, -1, true);
    } else {
        ChangeIslandTicket(ticketType, purchasedTicket, -1, true);
    }
    WorldMapIsland::UpdateTicketLabel();
}

void UserData::IncreaseIslandTicket(eIslandTicketType ticketType, bool purchased, int increaseAmount) {
    ChangeIslandTicket(ticketType, purchased, increaseAmount, false);
    WorldMapIsland::UpdateTicketLabel();
}

void UserData::IncreaseIslandPurchasedTicket(eIslandTicketType ticketType, int increaseCount) {
    IncreaseIslandTicket(ticketType, true, increaseCount);
}

int UserData::GetTotalIslandTicketCount(eIslandTicketType ticketType) const {
    return ticketType == eIslandTicketType::Battle ? userSaveData.islandTicket + userSaveData.islandTicketPurchase
                                                   : userSaveData.islandParticipantTicket + userSaveData.islandParticipantTicketPurchase;
}

void UserData::AddShieldTime(int plusHour) {
    std::string& shield = userSaveData.islandShieldTime;
    // A running shield is extended from its own end, so 2 hours left plus 8 gives 10. An empty or
    // expired one starts from now, so time already past is not counted.
    if (!shield.empty() && Util::GetDiffSec(shield, Util::Now()) > 0) {
        shield = Util::GetAddHourTime(shield, plusHour);
    } else {
        shield = Util::GetAddTime(static_cast<int64_t>(plusHour) * 3600);
    }
}

// ---- attendance

int UserData::GetAmountForAttendanceReward(int attendanceCount) {
    static constexpr int kPay[10] = {30, 50, 70, 90, 120, 150, 180, 210, 250, 300};
    // The range test protects the table index below and also comes before the server group test,
    // so a count outside 1 to 10 pays 1 in all groups. Day 3 pays 70, or 30 in group 5.
    if (attendanceCount < 1 || attendanceCount > 10) return 1;
    if (DataManager::GetServerGroup() == 5) return attendanceCount * 10;
    return kPay[attendanceCount - 1];
}

// ---- reinforce limit

int UserData::GetReinforceLimitLevelValue(int increaseLevel) const {
    // Each limit level adds 3: level 0 gives 3, raised to the minimum of 5, level 1 gives 6, level
    // 10 gives 33, and from level 26 the result stays at 80. Passing increaseLevel 1 previews the
    // next limit without changing anything.
    return std::clamp((increaseLevel + userSaveData.limitReinforceLevel) * 3 + 3, 5, 80);
}

int UserData::GetReinforceLimitLevel() const {
    return DataManager::settedMainServer == 1 ? 80 : GetReinforceLimitLevelValue(0);
}

bool UserData::IsMaxSystemReinforceLevel() const {
    return DataManager::settedMainServer == 1 || GetReinforceLimitLevel() >= 80;
}

int UserData::GetReinforceLevel(const UserCharacterInfo* hero) const {
    if (hero == nullptr) return 0;
    const std::vector<UserCharacterInfo*> placed = userCharacterData.GetAllocatedCharacterList(-1);
    // A hero who is not placed counts as 0, whatever the gear. The match is by pointer, so the
    // argument must come from this player's own list and not be a copy.
    if (std::find(placed.begin(), placed.end(), hero) == placed.end()) return 0;
    int sum = 0;
    for (int slot = 0; slot < UserCharacterInfo::EQUIP_SLOT_COUNT; ++slot) {
        const ItemInfo* item = hero->GetItem(static_cast<eEquipSlotType>(slot)).get();
        // Slots may be empty, and only S quality items count towards the sum.
        if (item != nullptr && item->itemQuality == eItemQuality::S) sum += item->reinforceLevel;
    }
    return sum;
}

int UserData::GetTotalReinforceLevel() const {
    int sum = 0;
    for (const UserCharacterInfo* hero : userCharacterData.GetAllocatedCharacterList(-1)) sum += GetReinforceLevel(hero);
    return sum;
}

void UserData::IncreaseLimitReinforceLevel() {
    ++userSaveData.limitReinforceLevel;
    // The level is raised first, so the achievement call receives the new value.
    DataManager::Instance()->IncreaseArchivementCount(eArchivementID::IncreaseLimitReinforceLevel, userSaveData.limitReinforceLevel);
}

// ---- slot expansion prices

namespace {
// The index is the number of rows already bought, so 0 gives the first price, and from 5 on the
// last price repeats. The array reference type makes a table of any other length fail to compile.
int PriceByRows(const int (&prices)[6], int rows) { return prices[std::clamp(rows, 0, 5)]; }
}  // namespace

int UserData::GetAmountForExpandInventorySlot() const {
    static constexpr int p[6] = {100, 200, 400, 600, 800, 1000};
    return PriceByRows(p, userSaveData.expandedInventoryRow);
}
int UserData::GetAmountForExpandArtifactSlot() const {
    static constexpr int p[6] = {100, 200, 400, 600, 800, 1000};
    return PriceByRows(p, userSaveData.expandedArtifactRow);
}
int UserData::GetAmountForExpandStorageSlot() const {
    static constexpr int p[6] = {400, 600, 800, 1000, 1000, 1000};
    return PriceByRows(p, userSaveData.expandedStorageRow);
}
int UserData::GetAmountForExpandRuneSlot() const {
    static constexpr int p[6] = {200, 400, 600, 800, 1000, 1000};
    return PriceByRows(p, userSaveData.expandedRuneInventoryCol);
}
int UserData::GetAmountForExpandIslandStorageSlot() const {
    static constexpr int p[6] = {200, 400, 600, 800, 1000, 1000};
    return PriceByRows(p, userSaveData.expandedIslandStorageRow);
}
int UserData::GetAmountForExpandMaterialStorageSlot() const {
    static constexpr int p[6] = {1000, 2000, 4000, 8000, 20000, 20000};
    return PriceByRows(p, userSaveData.expandedMaterialStorageRow);
}

// ---- time away and automation

int UserData::GetDiffMinRelogin() const {
    if (userSaveData.lastSaveTime.empty()) return 0;
    // Whole minutes since the last save, limited to one day: 90 seconds give 1 and three days give
    // 1440. A clock set back gives a negative difference, which becomes 0. Clamping happens in 64
    // bits, before the value is narrowed to int.
    const int64_t minutes = Util::GetDiffSec(Util::Now(), userSaveData.lastSaveTime) / 60;
    return static_cast<int>(std::clamp<int64_t>(minutes, 0, 1440));
}

void UserData::IncreaseAutoLevelUpHour(int increaseHour) {
    // The total stays between 1 and 4 hours: 3 plus 2 gives 4, and a stored 0 rises to at least 1
    // even when nothing is added.
    userSaveData.autoLevelUpTotalHour = std::clamp(userSaveData.autoLevelUpTotalHour + increaseHour, 1, 4);
}
void UserData::IncreaseAutoExtractHour(int increaseHour) {
    userSaveData.autoExtractTotalHour = std::clamp(userSaveData.autoExtractTotalHour + increaseHour, 1, 4);
}
