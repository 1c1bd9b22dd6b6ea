/*
 * Shows a player's profile, the user's own or another's, and carries out the actions offered on
 * it. Show with a number chooses the source: the own record, one already held for that player, or
 * a GetUserInfo request whose reply is kept in fetched_. Fill resets the window, and SetUserInfo
 * writes the contents shortly afterwards; both ask GetShownUser for the record instead of handing
 * a pointer on. userNo, source_ and fetched_ together say whose record that is, so they must be
 * right before Fill runs. The functions at the top build the window and place its controls.
 */
#include "battlemenu/ShowUserInfo.h"

#include "battle/GameManager.h"
#include "battle/SelectStage.h"
#include "battle/eStageMode.h"
#include "battlemenu/CurrentPvPInfo.h"
#include "battlemenu/SeasonPvPBest.h"
#include "battlemenu/ShowUserInfoRows.h"
#include "combat/SkillData.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilFont.h"
#include "core/UtilKeys.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "heroes/CharacterInfoItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "server/SaveDataClass.h"
#include "server/WWWManager.h"
#include "social/BlockListManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {

constexpr float CONTENT_DELAY = 0.1f;  // seconds from filling to the content lines
constexpr float RESPECT_LOG_DELAY = 0.4f;
// Titles of the first three badges; the fourth depends on a stage and comes from GetDailyPvPTitle.
// These are keys, translated by Locale::Text where they are used.
constexpr std::string_view kBadgeTitles[] = {Locale::Key("스테이지 클리어"), Locale::Key("시즌 PvP"), Locale::Key("일반 PvP")};

// One stage range of the daily PvP, from fromStage up to the threshold of the tier listed before
// it. title holds the untranslated key.
struct DailyTier {
    int fromStage;
    ePvPType type;
    const char* title;
};
// Highest first: the first tier whose stage is reached.
constexpr DailyTier kDailyTiers[] = {
    {100000, ePvPType::ProDaily, Locale::Key("일일 프로 PvP").data()},
    {20000, ePvPType::MasterDaily, Locale::Key("일일 마스터 PvP").data()},
    {5000, ePvPType::ExpertDaily, Locale::Key("일일 숙련자 PvP").data()},
    {1000, ePvPType::IntermediateDaily, Locale::Key("일일 중수 PvP").data()},
    {0, ePvPType::BeginnerDaily, Locale::Key("일일 초보자 PvP").data()},
};

const DailyTier& TierOf(int stage) {
    // The descending order of the table is what makes this right: stage 7000 fails 100000 and
    // 20000 and stops at 5000, ExpertDaily. In ascending order the entry with 0 would match first
    // for any stage from 0 up.
    for (const DailyTier& t : kDailyTiers)
        if (stage >= t.fromStage) return t;
    // Only a negative stage gets here, since the last threshold is 0; it is given the lowest tier.
    return kDailyTiers[std::size(kDailyTiers) - 1];
}

// The data manager keeps ownership. The result can be null, so code that reads the record tests it
// first.
UserData* OwnUser() { return DataManager::Instance()->userData.get(); }

// Turns a member function of the window into a button callback. The callback holds a Ref and tests
// it at the tap, so it does nothing once the window can no longer be reached.
template <class F>
std::function<void()> Tap(ShowUserInfo* w, F handler) {
    engine::Ref<ShowUserInfo> self(w);
    return [self, handler] {
        if (ShowUserInfo* s = self.get()) (s->*handler)();
    };
}

// From the top: the block button beside the title; the player's info block (y 480 to 150, its list at
// y -146.5 with clip offset -168.9 once reset); the four PvP badges in a line; the runes (y -30 to -190)
// and the heroes (y -210 to -470), five to a line; the action buttons along the bottom. The hero detail
// panel lies over the window while it is open.
void LayOut(ShowUserInfo& w, engine::GameObject* info) {
    namespace L = widgets::Layout;
    // Skips a null object, so a child that a lookup does not find is left unplaced and the rest of
    // the layout goes on.
    auto place = [](engine::GameObject* go, engine::Vector2 at, engine::Vector2 size = {}) {
        if (go) L::Place(go, at, size);
    };
    place(w.title->gameObject(), {0, 560}, {360, 60});
    place(w.blockContainer.get(), {-270, 560});
    place(w.blockContainer->FindChild("Button"), {0, 0}, {120, 60});

    // The region's centre is given before scrolling: 630.4 with the clip offset -168.9 gives
    // 461.5, and the list's y of -146.5 brings that to 315. Half of 330 on either side makes 480
    // to 150. ResetView sets those two offsets, so the numbers there and here must change
    // together.
    w.panel[2].panel->baseClipRegion = {0, 630.4f, 720, 330};
    // 461.5 is the centre of the scrolled view, so the positions inside the info block count from
    // the middle of what is visible.
    place(w.panel[2].GridObject(), {0, 461.5f});
    place(w.userPortrait->gameObject(), {-280, 90}, {100, 100});
    place(w.portraitChange.get(), {-280, 15}, {100, 40});
    place(w.flag->gameObject(), {-180, 130}, {40, 30});
    place(w.userNickname->gameObject(), {-40, 130}, {220, 36});
    place(w.nicknameChange.get(), {130, 130}, {90, 40});
    place(w.guildMarkContainer.get(), {-180, 85});
    place(w.guildMark->gameObject(), {0, 0}, {50, 50});
    place(w.userBattleRecord->gameObject(), {-40, 90}, {220, 30});
    place(w.userTeamBattlePower->gameObject(), {-40, 55}, {220, 30});
    place(w.userBadge->gameObject(), {270, 100}, {80, 80});
    place(w.maxStage->gameObject(), {-40, 20}, {300, 30});
    for (size_t i = 0; i < w.selectStage.size(); ++i)
        if (SelectStage* t = w.selectStage[i].get()) {
            // The three tabs stand at x -260, -165 and -70; at 85 wide they leave 10 between them.
            place(t->gameObject(), {-260 + 95 * static_cast<float>(i), -25});
            place(t->button->gameObject(), {0, 0}, {85, 44});
        }
    place(w.dropRate->gameObject(), {-40, -70}, {300, 30});
    place(info->FindChild("DropHelp"), {170, -70}, {44, 34});
    place(w.respect->gameObject(), {-40, -105}, {300, 30});
    place(w.respectTapArea.get(), {250, -105}, {100, 34});
    place(w.limitReinforceLevel->gameObject(), {-40, -140}, {300, 30});
    place(info->FindChild("LimitInfo"), {170, -140}, {44, 30});

    for (int i = 0; i < ShowUserInfo::BADGE_COUNT; ++i)
        if (CurrentPvPInfo* b = w.currentPvPInfo[i].get()) {
            // The four badges stand at x -270, -90, 90 and 270.
            place(b->gameObject(), {-270 + 180 * static_cast<float>(i), 90});
            place(b->badge->gameObject(), {-50, 0}, {64, 64});
            place(b->title->gameObject(), {35, 30}, {100, 24});
            place(b->rating->gameObject(), {35, 5}, {100, 24});
            place(b->ranking->gameObject(), {35, -20}, {100, 24});
            place(b->rankingInfo->gameObject(), {35, -40}, {100, 20});
        }

    // The table gives top edges, while a clip region wants its centre: the runes' top of -30 and
    // height of 160 give -110. The first row is centred half a cell below the top, at -70 for the
    // runes and -275 for the heroes. Five columns of 130 starting at -260 end at 260.
    const struct {
        size_t list;
        float top, height, cell;
    } lists[] = {{0, -30, 160, 80}, {1, -210, 260, 130}};
    for (const auto& l : lists) {
        ItemWindowParts::List& list = w.panel[l.list];
        list.panel->baseClipRegion = {0, l.top - l.height / 2, 720, l.height};
        list.grid->cellWidth = 130;
        list.grid->cellHeight = l.cell;
        place(list.GridObject(), {-260, l.top - l.cell / 2});
    }
    place(w.emptyRuneInfo->gameObject(), {0, -110}, {600, 40});

    place(w.buttonObject.get(), {-220, -540});
    w.buttonGrid->cellWidth = 220;
    w.buttonGrid->cellHeight = 80;
    for (engine::GameObject* b : {w.buttonTestMatch->gameObject(), w.buttonRespectObject.get(), w.buttonRespectListObject.get()})
        L::Size(b, {200, 72});

    place(w.characterInfo.get(), {0, 0});
    place(w.switchButtonContainer.get(), {-120, -420});
    place(w.switchButtonContainer->FindChild("Button"), {0, 0}, {200, 72});
    place(w.characterInfo->FindChild("Close"), {120, -420}, {200, 72});
}

// Both registered window names are built here with the same controls; name is merely passed on to
// the window object.
engine::GameObject* Build(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<ShowUserInfo>();
    w->title = P::Label(body, "Title");
    // The index has a fixed meaning in the rest of the code: 0 the runes, 1 the heroes, 2 the info
    // block. ResetUI clears 0 and 1 but leaves 2, whose single cell is built here once.
    w->panel[0] = P::MakeList(body, "Runes", 5);
    w->panel[1] = P::MakeList(body, "Heroes", 5);
    w->panel[2] = P::MakeList(body, "Info", 1);
    // The player's info block is one cell of the info list: its own controls keep their places.
    engine::GameObject* info = P::Object(w->panel[2].GridObject(), "Content");
    w->userPortrait = P::Sprite(info, "Portrait");
    w->userNickname = P::Label(info, "Nickname");
    w->userNickname->SetSupportEncoding(false);  // the names a player typed never turn into colour codes
    w->userBattleRecord = P::Label(info, "BattleRecord");
    w->userTeamBattlePower = P::Label(info, "TeamBattlePower");
    widgets::Button* badge = P::Button(info, "Badge", Tap(w, &ShowUserInfo::OnClick_UserBadgeInfo));
    w->userBadge = badge->gameObject()->GetComponent<widgets::Sprite>();
    w->maxStage = P::Label(info, "MaxStage");
    w->dropRate = P::Label(info, "DropRate");
    P::Button(info, "DropHelp", Tap(w, &ShowUserInfo::OnClick_ItemDropInfo));
    w->respect = P::Label(info, "Respect");
    w->respectTapArea = P::Button(info, "RespectInfo", Tap(w, &ShowUserInfo::OnClick_RespectInfo))->gameObject();
    w->limitReinforceLevel = P::Label(info, "LimitReinforceLevel");
    P::Button(info, "LimitInfo", Tap(w, &ShowUserInfo::OnClick_LimitReinforceLevelInfo));
    w->emptyRuneInfo = P::Label(body, "EmptyRune");
    w->runeContainer = P::Object(body, "RuneContainer");
    w->flag = P::Sprite(info, "Flag");
    w->portraitChange = P::Button(info, "PortraitChange", Tap(w, &ShowUserInfo::OnClick_UserPortraitChange))->gameObject();
    w->nicknameChange = P::Button(info, "NicknameChange", Tap(w, &ShowUserInfo::OnClick_UserNicknameChange))->gameObject();
    w->guildMarkContainer = P::Object(info, "GuildMarkContainer");
    widgets::Button* mark = P::Button(w->guildMarkContainer.get(), "GuildMark", Tap(w, &ShowUserInfo::OnClick_GuildInfo));
    w->guildMark = mark->gameObject()->GetComponent<widgets::Sprite>();
    for (int i = 0; i < ShowUserInfo::BADGE_COUNT; ++i)
        w->currentPvPInfo[i] = CurrentPvPInfo::Make(body, "CurrentPvPInfo" + std::to_string(i));

    // The button row.
    engine::GameObject* row = P::Object(body, "Buttons");
    w->buttonObject = row;
    w->buttonGrid = row->AddComponent<widgets::Grid>();
    w->buttonTestMatch = P::Button(row, "TestMatch", Tap(w, &ShowUserInfo::OnClick_TestMatch));
    w->buttonTestMatchLabel = P::Label(w->buttonTestMatch->gameObject(), "Label");
    w->testMatchNeedAmount = P::Label(w->buttonTestMatch->gameObject(), "NeedAmount");
    w->buttonRespect = P::Button(row, "Respect", Tap(w, &ShowUserInfo::OnClick_RespectUser));
    w->buttonRespectObject = w->buttonRespect->gameObject();
    w->buttonRespectLabel = P::Label(w->buttonRespect->gameObject(), "Label");
    w->buttonRespectProgress = P::Sprite(w->buttonRespect->gameObject(), "Progress");
    w->rewardAmount = P::Label(w->buttonRespect->gameObject(), "RewardAmount");
    w->buttonRespectList = P::Button(row, "RespectList", Tap(w, &ShowUserInfo::OnClick_RespectLog));
    w->buttonRespectListObject = w->buttonRespectList->gameObject();
    w->buttonRespectListLabel = P::Label(w->buttonRespectList->gameObject(), "Label");
    w->blockContainer = P::Object(body, "Block");
    widgets::Button* block = P::Button(w->blockContainer.get(), "Button", Tap(w, &ShowUserInfo::OnClick_Block));
    w->buttonBlockText = P::Label(block->gameObject(), "Label");
    w->blockIconContainer = P::Object(block->gameObject(), "Icon");

    // The hero detail panel.
    engine::GameObject* detail = P::Object(body, "CharacterInfo");
    // The detail needs a panel of its own, because ResetUI sets its depth to lie above the window
    // and its lists.
    detail->AddComponent<widgets::Panel>();
    w->characterInfo = detail;
    w->characterInfoItem = P::Object(detail, "CharacterInfoItem")->AddComponent<CharacterInfoItem>();
    w->InventoryObjects.emplace_back(P::Object(detail, "Inventory"));
    w->skillObject = P::Object(detail, "Skill");
    w->skillGrid = P::Object(w->skillObject.get(), "Grid")->AddComponent<widgets::Grid>();
    w->switchButtonContainer = P::Object(detail, "Switch");
    widgets::Button* sw = P::Button(w->switchButtonContainer.get(), "Button", Tap(w, &ShowUserInfo::OnClick_SwitchShowInfoType));
    w->switchButtonLabel = P::Label(sw->gameObject(), "Label");
    P::Button(detail, "Close", Tap(w, &ShowUserInfo::OnClick_CloseCharacterInfo));
    detail->SetActive(false);

    static constexpr eStageMode kModes[] = {eStageMode::Forest, eStageMode::IceKingdom, eStageMode::Hellfire};
    for (eStageMode mode : kModes) {
        engine::GameObject* tab = engine::GameObject::Create("SelectStage" + std::to_string(static_cast<int>(mode)), info);
        auto* t = tab->AddComponent<SelectStage>();
        engine::Ref<SelectStage> self(t);
        t->stageMode = mode;
        widgets::Button* b = WindowAssets::MakeButton(tab, "Button", [self] {
            if (SelectStage* s = self.get()) s->OnClick_Select();
        });
        t->button = b;
        t->sprite = b->gameObject()->GetComponent<widgets::Sprite>();
        engine::GameObject* selected = engine::GameObject::Create("Selected", tab);
        selected->SetActive(false);
        t->selected = selected;
        w->selectStage.emplace_back(t);
    }
    P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    // Comes after all controls exist, since the layout goes through the references set above
    // without testing most of them.
    LayOut(*w, info);
    return go;
}

// Finds the profile only while it is the top window of the stack. With another kind of window
// above it, or with no window at all, the result is null.
ShowUserInfo* TopProfile() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    engine::GameObject* top = stack->GetCurrentMessageBoxObject();
    return top ? top->GetComponent<ShowUserInfo>() : nullptr;
}

}  // namespace

void ShowUserInfo::RegisterTemplates() {
    UserInfoCharacterItem::RegisterTemplate();
    UserInfoRuneItem::RegisterTemplate();
    UserHeroSkillItem::RegisterTemplate();
    for (const char* name : {"ShowUserInfo", "ShowUserInfo2"}) {
        const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + name;
        // A path that is already registered is skipped, so calling this again does not register a
        // window twice.
        if (engine::Templates::Exists(path)) continue;
        // The callback copies just the pointer name. It points to a string literal, which lives as
        // long as the program, so a later build can still read it.
        engine::Templates::Register(path, [name](engine::GameObject* parent) { return Build(parent, name); });
    }
}

// ---- opening

ePvPType ShowUserInfo::GetDailyPvPType(int stage) { return TierOf(stage).type; }
std::string ShowUserInfo::GetDailyPvPTitle(int stage) { return Locale::Text(TierOf(stage).title); }

// The jewel price follows the user's own Forest stage, not that of the shown player: 99 costs 1,
// 100 costs 5, 500 costs 10. Without an own record stage 0 is taken, which costs 1.
int ShowUserInfo::GetNeedAmountForTestMatch() {
    const UserData* me = OwnUser();
    const int stage = me ? me->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
    if (stage < 100) return 1;
    if (stage < 500) return 5;
    return 10;
}

// Looks the record up at each call, because the data manager's other player can be replaced while
// the profile is open. For Cache the number has to match userNo, so a different player who has
// taken that place is not shown; fetched_ is the second place tried. Null means there is nothing
// to show, and callers must allow for it.
const UserData* ShowUserInfo::GetShownUser() const {
    switch (source_) {
        case eSource::Own: return OwnUser();
        case eSource::Cache: {
            const UserData* other = DataManager::Instance()->otherUserData.get();
            if (other && other->GetUserNo() == userNo) return other;
            return fetched_ && fetched_->GetUserNo() == userNo ? fetched_.get() : nullptr;
        }
        case eSource::Fetched: return fetched_.get();
        case eSource::None: break;
    }
    return nullptr;
}

bool ShowUserInfo::IsOwnProfile() const {
    const UserData* me = OwnUser();
    // The server counts as well as the number, so a player with the same number on another server
    // is treated as someone else.
    return me && userNo == me->GetUserNo() && mainServer == DataManager::settedMainServer;
}

void ShowUserInfo::PrepareLabels() {
    // Runs in Show and again in Fill. It switches off the flag, the change buttons, the guild mark
    // and the practice match, so the code that turns these on for a given player has to come after
    // it.
    const bool island = userInfoType == eUserInfoType::Island;
    P::SetActive(runeContainer, !island);
    P::SetText(emptyRuneInfo, island ? Locale::Text("자원섬에서는 룬이 적용되지 않습니다.") : Locale::Text("장착된 룬이 없습니다."));
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(island ? Format::Str("{0}({1})", Locale::Text("유저 정보"), Locale::Text("자원섬")) : Locale::Text("유저 정보"));
    }
    P::SetText(buttonTestMatchLabel, Locale::Text("연습 대전"));
    P::SetText(buttonRespectLabel, Locale::Text("경외심 표현하기"));
    P::SetText(buttonRespectListLabel, Locale::Text("경외심 표현 로그"));
    P::SetText(rewardAmount, Format::Str("+{0}", RESPECT_REWARD));
    P::SetActive(flag.get() ? engine::Ref<engine::GameObject>(flag->gameObject()) : engine::Ref<engine::GameObject>{}, false);
    P::SetActive(portraitChange, false);
    P::SetActive(nicknameChange, false);
    P::SetActive(guildMarkContainer, false);
    P::SetText(testMatchNeedAmount, "0");
    P::SetEnabled(buttonTestMatch, false);
    P::SetActive(buttonObject, true);
    if (GameManager::inited) GameManager::Instance()->pause = true;  // while the profile shows
}

// Opens the profile of player no, where server 0 stands for the user's own main server. The
// sources are tried in order: the own record, then a held one if useCacheInfo allows it, then a
// request to the server. In the last case the window stands reset until the reply comes.
void ShowUserInfo::Show(int no, int server, eUserInfoType infoType, bool useCacheInfo) {
    if (!inited) {
        // The tabs are linked to this window on the first Show only; later ones just restore the
        // selection.
        inited = true;
        for (const auto& ref : selectStage)
            if (SelectStage* tab = ref.get()) tab->Init(this);
    }
    const int stored = SelectStage::GetStoredStageMode();
    for (const auto& ref : selectStage)
        if (SelectStage* tab = ref.get()) tab->SetSelected(static_cast<int>(tab->stageMode) == stored, false);

    userNo = no;
    mainServer = server == 0 ? DataManager::settedMainServer : server;
    userInfoType = infoType;
    // With None, GetShownUser answers null, so nothing of the player shown before is read while
    // the window is reset.
    source_ = eSource::None;
    P::SetActive(switchButtonContainer, false);
    PrepareLabels();
    P::SetActive(blockContainer, false);
    P::SetText(respect, "");
    ResetUI();
    P::SetEnabled(buttonTestMatch, false);
    P::SetEnabled(buttonRespect, false);
    P::SetActive(buttonRespectObject, false);
    P::SetActive(buttonRespectListObject, false);
    P::SetActive(buttonObject, true);
    UpdateRespectProgress();

    if (IsOwnProfile()) {
        P::SetActive(buttonRespectListObject, true);
        source_ = eSource::Own;
        Fill();
        return;
    }
    if (useCacheInfo) {
        // source_ has to say Cache before the question, as GetShownUser goes by it. If neither the
        // data manager's other player nor fetched_ has the number, the code goes on to the
        // request.
        source_ = eSource::Cache;
        if (GetShownUser()) {
            P::SetActive(buttonRespectListObject, true);
            Fill();
            return;
        }
    }
    // Back to None, the one state in which OnResult accepts a reply.
    source_ = eSource::None;
    P::SetActive(buttonRespectObject, true);
    P::SetActive(blockContainer, true);
    // The block state needs no more than the number, so the button can be right before the reply
    // is there.
    UpdateBlockButton(userNo);
    LoadingManager::Instance()->SetShowIndicator(true);
    RequestUserInfoClass request;
    request.mainServer = mainServer;
    request.userNo = userNo;
    request.userInfoType = userInfoType;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GetUserInfo, request.ToJson());
}

void ShowUserInfo::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GetUserInfo) return;
    const auto* record = result == eServerResult::OK ? WWWRecord<SaveDataClass>(data) : nullptr;
    if (record) {
        // Read as every other player's record is; a reply for a profile no longer asked for is dropped.
        auto user = std::make_unique<UserData>(*record);
        // If profile A was asked for and B opened before the reply, A's number no longer equals
        // userNo and the record is discarded. The test for None also turns away a second reply
        // once the first has been taken.
        if (user->GetUserNo() == userNo && source_ == eSource::None && gameObject()->activeInHierarchy()) {
            // The record moves into fetched_ before source_ changes, since GetShownUser reads
            // fetched_ as soon as the source says Fetched.
            fetched_ = std::move(user);
            source_ = eSource::Fetched;
            Fill();
        }
    }
    // Outside the branch, so that a failed or dropped reply also ends the indicator that Show
    // switched on.
    LoadingManager::Instance()->SetShowIndicator(false);
}

void ShowUserInfo::Show(const UserData& user) {
    // Compares addresses, not numbers. The record is not copied, so it has to be one that
    // GetShownUser can find again: the own one, the data manager's other player or fetched_. For
    // any other record the lookup gives null unless a held one has the same number, and Fill then
    // changes nothing.
    if (&user == OwnUser()) {
        source_ = eSource::Own;
    } else if (&user != fetched_.get()) {
        source_ = eSource::Cache;
    }
    userNo = user.GetUserNo();
    Fill();
}

// Puts the window into the state for the shown player and leaves the contents to SetUserInfo,
// CONTENT_DELAY later. Without a record it returns before touching a control.
void ShowUserInfo::Fill() {
    const UserData* user = GetShownUser();
    if (!user) return;
    const bool own = IsOwnProfile();
    // The switch between items and skills is hidden for other players' profiles on main server 1;
    // the own profile has it on all servers.
    P::SetActive(switchButtonContainer, DataManager::settedMainServer != 1 || own);
    PrepareLabels();
    P::SetEnabled(buttonTestMatch, false);
    P::SetEnabled(buttonRespect, false);
    P::SetActive(buttonRespectObject, false);
    P::SetActive(buttonRespectListObject, false);
    P::SetActive(buttonObject, true);
    if (widgets::Sprite* f = flag.get()) {
        const std::string& location = user->userSaveData.location;
        // The location serves directly as the sprite name, and a player without one gets no flag.
        f->SetSpriteName(location);
        f->gameObject()->SetActive(!location.empty());
    }
    UpdateRespectProgress();
    if (own) {
        P::SetActive(portraitChange, true);
        P::SetActive(nicknameChange, true);
    } else {
        P::SetActive(blockContainer, true);
        UpdateBlockButton(user->GetUserNo());
    }
    ResetUI();
    // SetUserInfo appends runes and heroes without clearing the lists. Two runs after one reset
    // would show them twice, so a pending one is cancelled and the last Fill wins.
    CancelInvoke("ShowUserInfo.SetUserInfo");
    engine::Ref<ShowUserInfo> self(this);
    Invoke("ShowUserInfo.SetUserInfo", CONTENT_DELAY, [self] {
        if (ShowUserInfo* w = self.get()) w->SetUserInfo();
    });
}

// Blanks the portrait, the name and several figures, drops the rune and hero rows and closes the
// hero detail. Show uses it before a record is known and Fill before the delayed contents, so it
// must not depend on the shown player.
void ShowUserInfo::ResetUI() {
    P::SetActive(buttonRespectObject, false);
    P::SetActive(buttonRespectListObject, false);
    P::SetActive(respectTapArea, false);
    if (widgets::Sprite* s = userPortrait.get()) s->SetSpriteName("");
    for (const auto& l : {userNickname, userBattleRecord, userTeamBattlePower, maxStage, dropRate}) P::SetText(l, "");
    P::SetActive(emptyRuneInfo.get() ? engine::Ref<engine::GameObject>(emptyRuneInfo->gameObject()) : engine::Ref<engine::GameObject>{}, true);
    P::SetActive(characterInfo, false);
    const UserData* me = OwnUser();
    // The placeholder title of the daily badge follows the user's own stage, because the other
    // record may not be there yet. SetUserInfo replaces it by the shown player's tier.
    const int myStage = me ? me->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
    // Placeholder ratings by badge: 1 for the cleared stage, 1000 for the three PvP ones.
    const int defaults[] = {1, 1000, 1000, 1000};
    for (int i = 0; i < BADGE_COUNT; ++i) {
        const std::string badgeTitle = i < 3 ? Locale::Text(kBadgeTitles[i]) : GetDailyPvPTitle(myStage);
        if (CurrentPvPInfo* b = currentPvPInfo[i].get())
            b->Init(eRankGrade::Bronze2, badgeTitle, defaults[i], CurrentPvPInfo::NOT_RANKED, nullptr, false);
    }
    panel[0].Clear();
    panel[1].Clear();
    for (const auto& list : panel) list.SetDepthAbove(gameObject());
    // The detail panel lies two above the window itself: with the window at depth 20 it gets 22.
    if (widgets::Panel* own = gameObject()->GetComponent<widgets::Panel>())
        if (engine::GameObject* detail = characterInfo.get())
            if (auto* p = detail->GetComponent<widgets::Panel>()) p->depth = own->depth + 2;
    if (widgets::Grid* g = buttonGrid.get()) g->Reposition();
}

void ShowUserInfo::SetUserInfo() {
    // Looked up again because this runs a moment after Fill, and the record may have been replaced
    // in between.
    const UserData* user = GetShownUser();
    if (!user) return;
    const bool own = IsOwnProfile();
    // A practice match needs another player and no other kind of battle running. OnClick_TestMatch
    // tests both again, since a battle may have begun by the time of the tap.
    P::SetEnabled(buttonTestMatch, !own && !OtherBattleRuns());
    P::SetText(testMatchNeedAmount, std::to_string(GetNeedAmountForTestMatch()));
    if (widgets::Sprite* s = userPortrait.get()) s->SetSpriteName(user->GetPortrait());

    const UserSaveData& save = user->userSaveData;
    const bool guild = save.guildNo != 0;
    const bool anew = DataManager::IsAnewVersion();
    const std::string& nick = save.nickName;
    // For a player Nick in guild Wolf on a server named S1 the line reads "[S1_Wolf] Nick", and
    // without a guild "[S1 서버] Nick". Where IsAnewVersion holds, the server is left out: "[Wolf]
    // Nick" or just "Nick".
    std::string line;
    if (guild)
        line = anew ? Format::Str("[{0}] {1}", save.guildName, nick)
                    : Format::Str("[{0}_{1}] {2}", Util::GetMainServerName(save.server), save.guildName, nick);
    else
        line = anew ? nick : Format::Str("[{0} {1}] {2}", Util::GetMainServerName(save.server), Locale::Text("서버"), nick);
    P::SetText(userNickname, line);
    P::SetActive(guildMarkContainer, guild);
    if (guild)
        if (widgets::Sprite* s = guildMark.get()) {
            s->SetSpriteName(Util::GetGuildIcon(save.guildMark));
            // The button keeps a normal sprite name of its own; without this line it would still
            // hold the mark set before.
            if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
        }

    P::SetText(userBattleRecord, user->GetTotalBattleRecord());
    // An island profile uses the fixed island formation, any other the one the player has chosen.
    // The same index feeds the battle power and the hero list below, so the two agree.
    const int formation = userInfoType == eUserInfoType::Island ? ISLAND_FORMATION : save.teamFormatinoIndex;
    const int64_t power = user->GetTotalBattlePower(userInfoType, formation);
    if (widgets::Sprite* s = userBadge.get()) {
        s->SetSpriteName(user->GetBadgeIcon());
        if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
        s->MakePixelPerfect();
    }
    UpdateClearedStageInfo();

    auto rate = [&](eItemQuality q) {
        return Util::GetItemQualityBBCode(
            q, Format::Str("({0}%)", ExtensionMethods::ToDecimalPointFormat(user->GetItemDropQualityPercentage(q), 1)));
    };
    P::SetText(dropRate, Format::Str("{0}: {1}  {2}  {3}", Locale::Text("아이템 드랍율"), rate(eItemQuality::B),
                                     rate(eItemQuality::A), rate(eItemQuality::S)));

    const int group = DataManager::GetServerGroup();
    // Server groups 3 and 4 put different figures into the same three labels, so a label's name
    // does not tell its content: respect holds the best season result in one branch, and the
    // level-up power with the total reinforce level in the other.
    if (group != 3 && group != 4) {
        P::SetText(userTeamBattlePower, Format::Str("{0}: {1}", Locale::Text("팀 전투력"), ExtensionMethods::ToNumberFormat(power)));
        P::SetText(respect, Format::Str("{0}: {1}", Locale::Text("시즌 PvP 최고 성적"), user->GetBadgeName()));
        P::SetText(limitReinforceLevel,
                   Format::Str("{0}: +{1}%", Locale::Text("월드맵 던전 추가 드랍율"),
                               ExtensionMethods::ToDecimalPointFormat(user->GetAddWorldDungeonDropRate(), 1)));
    } else {
        P::SetText(userTeamBattlePower, Format::Str("{0}: {1}, {2}: {3}", Locale::Text("팀 전투력"), ExtensionMethods::ToAbbFormat(power),
                                                    Locale::Text("레벨업 파워"), user->GetLevelUpPower()));
        P::SetText(respect, Format::Str("{0}: {1}, {2}(S): {3}", Locale::Text("레벨업 파워"), user->GetLevelUpPower(),
                                        Locale::Text("총 아이템 강화 레벨"),
                                        ExtensionMethods::ToNumberFormat(user->GetTotalReinforceLevel())));
        P::SetText(limitReinforceLevel, Format::Str("{0}: {1} {2}", Locale::Text("S급 아이템 강화 한계 레벨"),
                                                    user->GetReinforceLimitLevel(), Locale::Text("레벨")));
    }

    // Runes and heroes.
    auto& runes = const_cast<UserData*>(user)->userRuneInventoryData.GetItemList(false);
    widgets::Label* empty = emptyRuneInfo.get();
    if (empty) empty->gameObject()->SetActive(true);
    // The notice goes away only for a normal profile with runes. On the island it stays even if
    // the player has some, because PrepareLabels gave it the text that runes do not apply there.
    if (!runes.empty() && userInfoType == eUserInfoType::Normal && empty) empty->gameObject()->SetActive(false);
    for (const auto& rune : runes) {
        engine::GameObject* go = P::MakeRow(panel[0], UserInfoRuneItem::TEMPLATE_NAME);
        // If no row object comes back, or it lacks the component, that rune is passed over and the
        // rest still follow.
        if (auto* r = go ? go->GetComponent<UserInfoRuneItem>() : nullptr) r->Init(rune);
    }
    if (userInfoType == eUserInfoType::Island) P::SetActive(runeContainer, false);
    for (UserCharacterInfo* hero : user->userCharacterData.GetAllocatedCharacterList(formation)) {
        engine::GameObject* go = P::MakeRow(panel[1], UserInfoCharacterItem::TEMPLATE_NAME);
        if (auto* r = go ? go->GetComponent<UserInfoCharacterItem>() : nullptr) r->Init(hero, this);
    }

    // The shown player's own ranking record.
    const int stage = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
    // What one badge shows: slot is the entry of the save's ranking record, and numberFormat is
    // handed on to the badge unchanged.
    struct Badge {
        int slot;
        std::string title;
        bool numberFormat;
    };
    // The stage badge reads slot 8, given as a plain number; the cast below lets it use the same
    // getters as the PvP kinds. The daily badge follows the shown player's stage: 7000 reads the
    // ExpertDaily entry and takes its title.
    const Badge badges[BADGE_COUNT] = {{8, Locale::Text("스테이지 클리어"), true},
                                       {static_cast<int>(ePvPType::Season), Locale::Text("시즌 PvP"), false},
                                       {static_cast<int>(ePvPType::Normal), Locale::Text("일반 PvP"), false},
                                       {static_cast<int>(GetDailyPvPType(stage)), GetDailyPvPTitle(stage), false}};
    for (int i = 0; i < BADGE_COUNT; ++i) {
        const auto type = static_cast<ePvPType>(badges[i].slot);
        if (CurrentPvPInfo* b = currentPvPInfo[i].get())
            b->Init(save.GetRankGrade(type), badges[i].title, save.GetRating(type), save.GetRanking(type), this,
                    badges[i].numberFormat);
    }
    // Comes last, so the lists are reset with all their rows in place.
    ResetView();
}

void ShowUserInfo::ResetView() {
    for (size_t j = 0; j < panel.size(); ++j) {
        // The info list rests at a scrolled position, the pair of offsets that LayOut's clip
        // region for it is worked out from. The runes and heroes rest at zero.
        const bool info = j == 2;
        panel[j].ResetView({0, info ? -146.5003f : 0.0f, 0}, {0, info ? -168.9f : 0.0f});
    }
}

void ShowUserInfo::UpdateClearedStageInfo() {
    const UserData* user = GetShownUser();
    if (!user) {
        P::SetText(maxStage, "");
        return;
    }
    // Shows the stage of the selected tab's mode, whereas the daily tier and the practice price go
    // by Forest.
    P::SetText(maxStage, Format::Str("{0}: {1}", Locale::Text("최고 클리어 스테이지"),
                                     ExtensionMethods::ToNumberFormat(user->GetClearedRealMaxStageLevel(GetSelectedStage()))));
}

eStageMode ShowUserInfo::GetSelectedStage() const {
    for (const auto& ref : selectStage)
        if (const SelectStage* tab = ref.get(); tab && tab->IsSelected()) return tab->stageMode;
    // Reached when no tab is selected, for example if the stored mode matches none of the three.
    return eStageMode::Forest;
}

void ShowUserInfo::SetSelectStage(SelectStage* stage) {
    // All tabs are told, not just the tapped one, so the earlier choice is cleared. The text is
    // rewritten afterwards because it asks the tabs which mode is selected.
    for (const auto& ref : selectStage)
        if (SelectStage* tab = ref.get()) tab->SetSelected(tab == stage, tab == stage);
    UpdateClearedStageInfo();
}

void ShowUserInfo::UpdateRespectProgress() {
    widgets::Sprite* fill = buttonRespectProgress.get();
    const UserData* me = OwnUser();
    if (!fill || !me) return;
    // This is the user's own readiness, whoever's profile is open: full once respect can be
    // expressed, otherwise the progress the save reports.
    fill->SetFillAmount(me->userSaveData.CanRespect() ? 1.0f : me->userSaveData.GetRemainProgressForRespect());
}

void ShowUserInfo::FixedUpdate() {
    // Refreshes the fill when the frame count divides by 60, so at 60, 120 and so on, instead of
    // on each fixed step.
    if (engine::Time::frameCount() % 60 == 0) UpdateRespectProgress();
}

// ---- block

void ShowUserInfo::UpdateBlockButton(int no) {
    // isBlocked keeps the list's answer for OnClick_Block, which chooses between adding and
    // removing by it. It has to be refreshed after each change, or the next tap would repeat the
    // last action.
    isBlocked = BlockListManager::Instance()->IsInBlockList(no);
    P::SetActive(blockIconContainer, !isBlocked);
    P::SetText(buttonBlockText, isBlocked ? Locale::Text("차단 해제") : Locale::Text("차단 하기"));
}

void ShowUserInfo::OnClick_Block() {
    SoundManager::PlayButtonClick();
    // Until the reply arrives there is no record, and the player is then added with an empty name
    // and portrait index 0. The number is what UpdateBlockButton looks up.
    const UserData* user = GetShownUser();
    if (isBlocked)
        BlockListManager::Instance()->RemoveBlockList(userNo);
    else
        BlockListManager::Instance()->AddBlockList(userNo, user ? user->GetNickName() : std::string(),
                                                   user ? user->GetPortraitIndex() : 0);
    UpdateBlockButton(userNo);
}

// ---- information taps

void ShowUserInfo::OnClick_ItemDropInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Locale::Text("아이템 드랍율은 스테이지 전투에서 몬스터 처치 후 드랍되는 아이템에 적용됩니다.\r\n드랍율은 진행중인 스테이지 레벨에 따라결정되며, 룬과 유물을 통해서도 향상시킬 수 있습니다."));
}

void ShowUserInfo::OnClick_RespectInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Locale::Text("경외심은 현재 PvP 시즌 1위 유저만 받을 수 있으며, 누적된 경외심 횟수에 비례해 월드맵 던전 클리어 시 보상 확률에 추가 적용됩니다."));
}

void ShowUserInfo::OnClick_LimitReinforceLevelInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                        Locale::Text("S급 장비 아이템 강화 시 적용되는 최대 강화 한계 레벨입니다."));
}

void ShowUserInfo::OnClick_UserBadgeInfo() {
    SoundManager::PlayButtonClick();
    const UserData* user = GetShownUser();
    widgets::Sprite* s = userBadge.get();
    if (!user || !s) return;
    ToolTip::Show(s->gameObject(), Format::Str("{0}\r\n[sub]{1}[/sub]", user->GetBadgeName(), Locale::Text("시즌 PvP 최고 성적")),
                  ePosDirection::Auto, false);
}

// ---- actions

// A profile opened from a running battle (the PvP banner, the team flags, the basement opponent): a practice
// match would stop that battle, whose ticket is spent, and it would never be finished or reported.
bool ShowUserInfo::OtherBattleRuns() { return GameManager::Instance()->currentGameType != eGameType::Stage; }

void ShowUserInfo::OnClick_TestMatch() {
    SoundManager::PlayButtonClick();
    DataManager* data = DataManager::Instance();
    const int price = GetNeedAmountForTestMatch();
    if (!data->IsEnoughAsset(eAssetType::Jewel, price)) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::NotEnoughAsset, 2.3f);
        return;
    }
    if (!GetShownUser() || IsOwnProfile() || OtherBattleRuns()) return;
    // The payment follows the last refusal, so a match that is turned down costs nothing.
    data->UpdateAsset(eAssetType::Jewel, -price);
    // The match fights the data manager's other player; the record that held keeps living here.
    if (source_ == eSource::Fetched) {
        // The swap gives the shown record to the data manager and takes the former other player
        // into fetched_. With the source set to Cache, GetShownUser finds the shown record in its
        // new place by number.
        std::swap(data->otherUserData, fetched_);
        source_ = eSource::Cache;
    }
    GameManager::Instance()->StartTestMatch();
    // Left to the end, as this profile is itself among the windows being closed.
    MessageBoxManager::Instance()->CloseAll();
}

void ShowUserInfo::OnClick_RespectUser() {
    SoundManager::PlayButtonClick();
    DataManager* data = DataManager::Instance();
    UserData* me = OwnUser();
    const UserData* target = GetShownUser();
    if (!me) return;
    if (!me->userSaveData.CanRespect()) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("경외심 표현은 하루에 한 번만 가능합니다."), 0, 2.3f);
        return;
    }
    // The time is stamped before the reward and the request, so that the progress shown below and
    // the save already include it.
    me->userSaveData.respectTime = Util::Now();
    Toast::Show(eToastType::CenterMessage,
                Format::Str(Locale::Text("{0} {1}{2}을 획득했습니다"), Util::GetAssetString(eAssetType::HonorPoint),
                            RESPECT_REWARD, Util::GetAssetAmountString(eAssetType::HonorPoint)),
                0, 2.3f);
    data->UpdateAsset(eAssetType::HonorPoint, RESPECT_REWARD);
    RequestDoRespectClass request;
    request.userNo = me->GetUserNo();
    // Without a loaded record, the number the window was opened with names the target.
    request.respectTargetUserNo = target ? target->GetUserNo() : userNo;
    // OnResult passes over replies to this call, so the reward and the time are settled above
    // without waiting for one.
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::DoRespect, request.ToJson());
    data->ForceSaveData(false, false, false);
    UpdateRespectProgress();
    SeasonPvPBest::Instance()->CheckCanShow();
}

void ShowUserInfo::OnClick_RespectLog() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    // The window stack's object outlives this window's closing.
    engine::Ref<MessageBoxManager> stack(MessageBoxManager::Instance());
    MessageBoxManager::Instance()->Invoke("ShowUserInfo.RespectLog", RESPECT_LOG_DELAY, [stack] {
        if (MessageBoxManager* s = stack.get()) s->Show(nullptr, eMessageBoxType::RespectLog);
    });
}

void ShowUserInfo::OnClick_GuildInfo() {
    const UserData* user = GetShownUser();
    if (!user || user->userSaveData.guildNo == 0) return;
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // With a guild detail window already somewhere in the stack the tap does nothing and makes no
    // sound, so profile and guild windows cannot keep opening each other.
    if (stack->IsShowInAllMessageBox(eMessageBoxType::GuildDetailInfo)) return;
    SoundManager::PlayButtonClick();
    stack->Show(this, eMessageBoxType::GuildDetailInfo, user->userSaveData.guildNo);
}

void ShowUserInfo::OnClick_UserPortraitChange() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SettingUserIcon);
}

void ShowUserInfo::OnClick_UserNicknameChange() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SettingNicknamePay);
}

void ShowUserInfo::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (result != eMessageBoxResult::Confirm) return;
    const UserData* me = OwnUser();
    // The two windows handled below change the user's own name and portrait, so the new values are
    // read from the own record. Only the control concerned is rewritten; the profile is not filled
    // again.
    if (!me) return;
    if (messageBoxType == eMessageBoxType::SettingNicknamePay) P::SetText(userNickname, me->GetNickName());
    if (messageBoxType == eMessageBoxType::SettingUserIcon)
        if (widgets::Sprite* s = userPortrait.get()) s->SetSpriteName(me->GetPortrait());
}

// ---- hero detail

void ShowUserInfo::ShowCharacterInfo(UserCharacterInfo* hero) {
    // Kept for AddSkill, which runs later and is given no hero of its own.
    selectedHero = hero;
    P::SetActive(characterInfo, true);
    if (CharacterInfoItem* item = characterInfoItem.get()) item->SetHero(hero, false, userInfoType);
    ShowCharacterInfo(true);
    // The panel opens on the items whichever view was last chosen.
    SetShowInfoType(eShowInfoType::Inventory);
}

// Touches just the row of action buttons, which makes way while the hero detail is open. The
// detail panel itself is switched by the callers.
void ShowUserInfo::ShowCharacterInfo(bool isShow) { P::SetActive(buttonObject, !isShow); }

bool ShowUserInfo::IsShowCharacterInfoPanel() const { return P::IsActive(characterInfo); }

void ShowUserInfo::CloseCharacterInfoPanel() {
    P::SetActive(characterInfo, false);
    ShowCharacterInfo(false);
}

void ShowUserInfo::OnClick_CloseCharacterInfo() {
    SoundManager::PlayButtonClick();
    CloseCharacterInfoPanel();
}

void ShowUserInfo::SetShowInfoType(eShowInfoType infoType) {
    currentShowInfoType = infoType;
    // Both views go off first and the chosen one comes back on, so the two never show together.
    P::SetActive(skillObject, false);
    for (const auto& o : InventoryObjects) P::SetActive(o, false);
    if (infoType == eShowInfoType::Skill) {
        P::SetText(switchButtonLabel, Locale::Text("아이템"));
        P::SetActive(skillObject, true);
        // The skills shown before have to go here, because AddSkill appends its rows without
        // clearing the grid.
        if (widgets::Grid* g = skillGrid.get()) Util::DestroyChild(g->gameObject(), false);
        engine::Ref<ShowUserInfo> self(this);
        Invoke("ShowUserInfo.AddSkill", CONTENT_DELAY, [self] {
            if (ShowUserInfo* w = self.get()) w->AddSkill();
        });
    } else {
        P::SetText(switchButtonLabel, Locale::Text("스킬"));
        for (const auto& o : InventoryObjects) P::SetActive(o, true);
    }
}

void ShowUserInfo::OnClick_SwitchShowInfoType() {
    SoundManager::PlayButtonClick();
    SetShowInfoType(currentShowInfoType == eShowInfoType::Skill ? eShowInfoType::Inventory : eShowInfoType::Skill);
}

void ShowUserInfo::AddSkill() {
    widgets::Grid* g = skillGrid.get();
    // Without a chosen hero or a grid nothing is added.
    if (!selectedHero || !g) return;
    for (const auto& skill : selectedHero->GetSkillList()) {
        engine::GameObject* go = Util::CreateGameObject(eGamePrefabType::UI, UserHeroSkillItem::TEMPLATE_NAME);
        if (!go) continue;
        // The row is created without a parent. Once it is under the grid, its scale and position
        // are set afresh and it gets the layer of the message boxes.
        Util::SetParent(go, &g->transform());
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalPosition({0, 0, 0});
        Util::SetLayer(&go->transform(), eLayerType::MessageBox, false);
        if (auto* row = go->GetComponent<UserHeroSkillItem>()) row->Init(skill);
    }
    // After the loop, so that the grid places all rows in one pass.
    g->Reposition();
}

// Asks the profile on top of the window stack, so a caller needs no window of its own; without a
// profile there the answer is false.
bool ShowUserInfo::IsShowCharacterInfo() {
    const ShowUserInfo* w = TopProfile();
    return w && w->IsShowCharacterInfoPanel();
}

// Closes the hero detail and leaves the profile open, with its action buttons shown again. It does
// nothing when the top window is no profile.
void ShowUserInfo::CloseCharacterInfo() {
    if (ShowUserInfo* w = TopProfile()) w->CloseCharacterInfoPanel();
}
