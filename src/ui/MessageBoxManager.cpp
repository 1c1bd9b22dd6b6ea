/*
 * Opens, stacks and closes the modal windows kept as named children of this object. Open() swaps
 * the kind where needed, lifts an already open window out of the stack, pushes a new entry and
 * schedules the touch focus. Closing pops the entry and makes the one below current again, or
 * gives the touches back to the main screen when none is left. messageBoxStack holds the order;
 * the current fields repeat its top and must change with it. An opener gets its result after the
 * stack has been updated, so it may open the next window from OnResult().
 */
#include "ui/MessageBoxManager.h"

#include <algorithm>
#include <bitset>

#include "battle/GameManager.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Debug.h"
#include "engine/Templates.h"
#include "heroes/AllHeroList.h"
#include "heroes/HeroMaxStat.h"
#include "itemui/PromotionProgress.h"  // its bar holds off the back key
#include "player/DataManager.h"
#include "quests/GuideManager.h"
#include "social/MailBox.h"
#include "social/Notice.h"
#include "ui/SyncToServer.h"
#include "ui/TopAssetUI.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "ui/WindowLayout.h"
#include "ui/iWindowShow.h"
#include "itemui/ShowResultItem.h"
#include "store/purchase/PurchaseConfirm.h"  // a paid purchase in flight holds off the back key
#include "widgets/Panel.h"
#include "ui/ShownEventMask.h"

namespace {

using K = eMessageBoxType;

// The kinds that take no data: the plain opening calls their window's Show().
const std::bitset<146>& PlainKinds() {
    // Built once, on first use, and indexed by the kind's number. The set has room for 0 to 145;
    // set() throws for a higher number, so a kind beyond that needs a larger size here and in the
    // return type.
    static const std::bitset<146> kinds = [] {
        std::bitset<146> b;
        for (K k : {
                 // chat, mail, notices and settings
                 K::Setting, K::SettingPerformance, K::SettingSound, K::SettingPush, K::SettingContact,
                 K::SettingAccount, K::SettingDeviceChange, K::SettingLanguage, K::MailBox, K::SettingNickname,
                 K::SettingNicknamePay, K::SettingUserInfo, K::SettingUserIcon, K::AccountList, K::SettingGame,
                 K::Review, K::SettingCoupon, K::Credit, K::Youtube, K::ChatBlockList,
                 // guild
                 K::GuildList, K::SearchGuild, K::CreateGuild, K::GuildManage, K::GuildExpLog, K::GuildRanking,
                 K::GuildBattleReward, K::GuildBattleLog, K::GuildBattleFormation, K::SearchGuildBattleProgress,
                 K::GuildBattleHelp, K::GuildBattleActivityLog, K::GuildResearchRanking,
                 K::GuildEliteBattleSelectMember, K::GuildEliteBattleSquad, K::Guildlnfo, K::GuildGift,
                 // quests (Archivement is always opened as Archivement2)
                 K::Mission, K::Archivement, K::Archivement2,
                 // store
                 K::BillingProgress, K::SpecialMarket, K::AttendanceReward, K::GetEventGift, K::Banner,
                 // battle menu
                 K::Ranking, K::BattleLog, K::PvPReward, K::RespectLog, K::RaidBattleSelectHero,
                 // world-map dungeons and islands
                 K::WorldMapInfinityDungeon, K::IslandBattleFormation, K::NeedIslandParticipantTicket,
                 K::IslandTempStorage, K::IslandBattleLog, K::WorldMapMaterialDungeon, K::WorldMapBasementDungeon,
                 // world map
                 K::AlchemistCamp, K::WorldMapScroll, K::MaterialTempStorage,
                 // item windows
                 K::ItemSortOption, K::ItemSellFilter, K::ItemSell, K::RuneStatInfo, K::MyArtifactList,
                 K::ArtifactShop, K::Smithy, K::MagicCube, K::AllEquipment, K::Enchantress, K::StorageItemSell,
                 K::StorageItemSellFilter, K::ExcludeItemSetting, K::UpgradeLimitReinforceLevel,
                 // heroes
                 K::AllHeroList, K::HeroLevelPowerUp, K::ChangeRepresentationHero, K::Training,
                 // battle HUD
                 K::AutoLevelUp, K::AutoExtract, K::DamageRadius,
                 // stage flow
                 K::RebirthConfirm, K::RebirthConfirm2,
                 // this subsystem and the start-up
                 K::MyAssetList, K::SyncToServer, K::ServerTransfer})
            b.set(static_cast<size_t>(k));
        return b;
    }();
    return kinds;
}

// The kind that is really opened for the kind asked for.
eMessageBoxType Substitute(eMessageBoxType messageBoxType) {
    // Server group 4 still gets ShowUserInfo; group 5 and up get ShowUserInfo2.
    if (messageBoxType == K::ShowUserInfo && DataManager::GetServerGroup() > 4) messageBoxType = K::ShowUserInfo2;
    if (messageBoxType == K::Archivement) messageBoxType = K::Archivement2;
    return messageBoxType;
}

}  // namespace

bool MessageBoxManager::IsPlainKind(eMessageBoxType messageBoxType) {
    const auto i = static_cast<size_t>(messageBoxType);
    // The range check comes first because test() throws outside the set. A negative kind turns
    // into a huge index and fails the check too.
    return i < PlainKinds().size() && PlainKinds().test(i);
}

void MessageBoxManager::Awake() { MakeMissingWindows(); }

void MessageBoxManager::MakeMissingWindows() {
    engine::GameObject* self = gameObject();
    // This child is not a window; CloseAll() recognises it by this name and leaves it on.
    if (!self->FindChild("Camera")) engine::GameObject::Create("Camera", self);
    // One name and one path buffer for all the kinds: most names outgrow a short string.
    std::string name;
    std::string path(WINDOW_TEMPLATE_PREFIX);
    const size_t prefix = path.size();
    for (eMessageBoxType kind : codec::EnumValues<eMessageBoxType>()) {
        if (kind == K::None) continue;
        name.assign(codec::EnumName(kind));
        // A child that already bears the kind's name is kept untouched, so calling this again adds
        // nothing twice.
        if (self->FindChild(name)) continue;
        // Cuts the last kind's name off again, leaving the bare prefix to append to.
        path.resize(prefix);
        path += name;
        engine::GameObject* window = engine::Templates::Instantiate(path, self);
        if (!window) {
            // A window that is not built yet: an empty one of its kind, which opens and closes normally.
            window = WindowAssets::MakeWindow(self, name);
        }
        // GetPopupObject() finds windows by this name alone, so it must equal the enum member's
        // name whatever the template called its object.
        window->SetName(name);
        WindowLayout::LayOutFrame(window);
        Util::SetLayer(&window->transform(), eLayerType::MessageBox, false);
        // Windows start hidden because IsVisibleMessageBox() reads the object's own active flag as
        // the sign of an open window.
        window->SetActive(false);
    }
}

// ---- opening

bool MessageBoxManager::Open(iMessageBox* caller, eMessageBoxType messageBoxType) {
    // The stack, the lookup and the result given to the opener all use the substituted kind: a
    // caller that asks for Archivement gets OnResult() with Archivement2.
    const eMessageBoxType kind = Substitute(messageBoxType);
    engine::GameObject* window = GetPopupObject(kind);
    if (!window) {
        engine::Debug::LogError("MessageBoxManager.Show without a window object: " +
                                std::to_string(static_cast<int>(kind)));
        return false;
    }
    // A kind has one window object, so it may have one entry at most. Opening it again moves it to
    // the top, and its earlier opener is dropped without a result.
    if (IsShowInAllMessageBox(kind)) Restack(kind);
    // Counts openings and is not lowered when a single window closes. The first window gets panel
    // depth 511, the second 521; if the second closes and another opens, that one gets 531, still
    // above the first.
    ++depth;

    UIManager* ui = UIManager::Instance();
    ui->HideAllInfoMessage();
    ui->SetCurrentActivePopupType(eActivePopupType::MessageBox);

    // Read after Restack(), so a window that is reopened while on top does not become its own
    // predecessor. With A, B open and B asked for again, the stack is down to A here and B's
    // predecessor is A.
    if (messageBoxStack.empty()) {
        prevCaller = {};
        prevMessageBox = {};
        prevMessageBoxType = K::None;
    } else {
        const confirmBoxInfo& top = messageBoxStack.back();
        prevCaller = top.currentCaller;
        prevMessageBox = top.currentBox;
        prevMessageBoxType = top.currentMessageBoxType;
    }
    currentCaller = caller;
    currentMessageBox = window;
    currentMessageBoxType = kind;
    window->SetActive(true);
    // Pushed before the window's Show() runs, so a window opened from inside that Show() lands
    // above this one and records it as its predecessor.
    messageBoxStack.push_back({currentCaller, currentMessageBox, kind, prevCaller, prevMessageBox, prevMessageBoxType});

    if (widgets::Panel* panel = window->GetComponent<widgets::Panel>()) panel->depth = GetDepth();
    ui->PopupAnimation(window, window->GetChild(1), PopupAnimationType::Open);
    // This kind is in the plain set as well, so it has to be tested first to reach its instance
    // instead of the window lookup.
    if (kind == K::SyncToServer)
        SyncToServer::Instance()->Show();  // reached through its one instance
    else if (IsPlainKind(kind))
        if (auto* w = FindWindowShow<>(window)) w->Show();
    SetEventMask();
    TopAssetUI::Show();
    return true;
}

// Takes the kind's entry out and links the rest together again; Open() then pushes the new entry.
// From A, B, C with B asked for, A and C remain and C's predecessor changes from B to A.
void MessageBoxManager::Restack(eMessageBoxType messageBoxType) {
    // messageBoxStack already runs from the bottom entry to the top one.
    std::vector<confirmBoxInfo> list = std::move(messageBoxStack);
    // A moved-from vector has no guaranteed content, so it is cleared before the entries are
    // pushed back.
    messageBoxStack.clear();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const confirmBoxInfo& e) { return e.currentMessageBoxType == messageBoxType; });
    if (it != list.end()) list.erase(it);
    for (size_t i = 0; i < list.size(); ++i) {
        confirmBoxInfo& e = list[i];
        if (i == 0) {
            e.prevCaller = {};
            e.prevBox = {};
            e.prevMessageBoxType = K::None;
        } else {
            e.prevCaller = list[i - 1].currentCaller;
            e.prevBox = list[i - 1].currentBox;
            e.prevMessageBoxType = list[i - 1].currentMessageBoxType;
        }
        messageBoxStack.push_back(e);
    }
}

void MessageBoxManager::StopFocus() {
    if (ieSetEventMask) StopCoroutine(ieSetEventMask);
    ieSetEventMask = {};
}

void MessageBoxManager::SetEventMask() {
    // At most one focus routine is pending. Several openings in one frame end in a single run,
    // which focuses whatever window is on top by then.
    StopFocus();
    engine::RoutineHandle handle = StartCoroutine(coSetEventMask());
    // A routine that is already over has reset ieSetEventMask itself; storing its handle
    // afterwards would leave a stale one.
    if (handle.IsRunning()) ieSetEventMask = handle;
}

engine::Routine MessageBoxManager::coSetEventMask() {
    co_await engine::NextFrame{};
    UIManager::Instance()->SetUICameraEventMask(eLayerType::MessageBox);
    // The order matters: first the whole tree goes to the back layer, then the top window alone is
    // lifted out. The other way round the top window would lose its touches as well.
    Util::SetLayer(&transform(), eLayerType::MessageBoxBack, false);
    if (engine::GameObject* top = currentMessageBox.get()) Util::SetLayer(&top->transform(), eLayerType::MessageBox, false);
    ieSetEventMask = {};
}

// ---- closing

void MessageBoxManager::CloseMessageBox(eMessageBoxResult result) {
    if (!currentMessageBox) return;
    // Copied before Close(), which overwrites the current fields with those of the window below or
    // clears them.
    MessageBoxCaller caller = currentCaller;
    const eMessageBoxType kind = currentMessageBoxType;
    engine::Ref<engine::GameObject> box = currentMessageBox;
    Close();
    // Closed first: the opener already sees the stack without this window and may open another.
    if (iMessageBox* c = caller.get()) c->OnResult(kind, result, box.get());
}

void MessageBoxManager::CloseWindow(engine::GameObject* window, eMessageBoxResult result) {
    if (!window) return;
    if (window == currentMessageBox.get()) {
        CloseMessageBox(result);
        return;
    }
    const auto it = std::find_if(messageBoxStack.begin(), messageBoxStack.end(),
                                 [window](const confirmBoxInfo& e) { return e.currentBox.get() == window; });
    if (it == messageBoxStack.end()) return;
    // A copy, because the entry is still needed after erase() has invalidated the iterator.
    const confirmBoxInfo gone = *it;
    // The window above it now stands on the one below it.
    if (const auto above = std::next(it); above != messageBoxStack.end()) {
        // With A, B, C open and B closing, C's predecessor becomes A. Without this, closing C
        // later would bring back B, which is no longer in the stack.
        above->prevCaller = gone.prevCaller;
        above->prevBox = gone.prevBox;
        above->prevMessageBoxType = gone.prevMessageBoxType;
    }
    // The manager's own prev fields may name the same window, so they are moved down with the
    // entry.
    if (prevMessageBox.get() == window) {
        prevMessageBox = gone.prevBox;
        prevMessageBoxType = gone.prevMessageBoxType;
        prevCaller = gone.prevCaller;
    }
    messageBoxStack.erase(it);
    // The top window stays the same, so the current fields, the touch focus and depth are left
    // alone.
    window->SetActive(false);
    if (iMessageBox* c = gone.currentCaller.get()) c->OnResult(gone.currentMessageBoxType, result, window);
}

// The holds below belong to this form only. The form that takes a result, which the OnClick
// handlers use, closes without asking them.
void MessageBoxManager::CloseMessageBox() {
    if (currentMessageBoxType == K::ReinforceProgress || currentMessageBoxType == K::SearchGuildBattleProgress) return;
    // A paid enchant craft stays open until its scroll is mailed.
    if (currentMessageBoxType == K::ShowResultItem && ShowResultItem::IsBusyShown()) return;
    // A promotion, synthesis or equipment conversion has been paid for; its bar must finish to apply it.
    if ((currentMessageBoxType == K::ItemPromotionProgress || currentMessageBoxType == K::HeroPromotionProgress ||
         currentMessageBoxType == K::WorldMapItemConvertProgress) &&
        PromotionProgress::IsFilling())
        return;
    // Money is on its way: the verdict must find the purchase's window and its opener.
    if (currentMessageBoxType == K::PurchaseConfirm)
        if (engine::GameObject* box = currentMessageBox.get())
            if (const auto* confirm = box->GetComponent<PurchaseConfirm>(); confirm && confirm->IsPurchaseInFlight()) return;
    CloseMessageBox(eMessageBoxResult::Close);
}

void MessageBoxManager::OnClick_Confirm() {
    SoundManager::Instance()->PlaySound(SoundManager::BUTTON_CLICK);
    CloseMessageBox(eMessageBoxResult::Confirm);
}

void MessageBoxManager::OnClick_Cancel() {
    SoundManager::Instance()->PlaySound(SoundManager::BUTTON_CLICK);
    CloseMessageBox(eMessageBoxResult::Cancel);
}

void MessageBoxManager::OnClick_Close() {
    SoundManager::Instance()->PlaySound(SoundManager::BUTTON_CLICK);
    CloseMessageBox(eMessageBoxResult::Close);
}

void MessageBoxManager::Close() {
    UIManager* ui = UIManager::Instance();
    ui->HideAllInfoMessage();
    if (messageBoxStack.empty()) return;

    // The entry is kept after the pop because its prev fields say which window becomes current.
    confirmBoxInfo e = messageBoxStack.back();
    messageBoxStack.pop_back();
    // A window below that hid itself without closing through the stack goes with this one (one level only).
    if (!IsVisibleMessageBox(e.prevMessageBoxType) && !messageBoxStack.empty()) {
        // With A, B, C open and B already hidden, closing C pops both, and B's entry then names A
        // as the next window. A bottom entry has predecessor None, which never counts as visible,
        // but by then the stack is empty and nothing more is popped.
        e = messageBoxStack.back();
        messageBoxStack.pop_back();
    }
    // Has to run while currentMessageBoxType still names the closing window. The flag is static,
    // so it is cleared here to keep the next closing from saving again.
    if (currentMessageBoxType == K::MailBox && MailBox::needToForceSave) {
        DataManager::Instance()->ForceSaveData(true, false, true);
        MailBox::needToForceSave = false;
    }
    LoadingManager::Instance()->SetShowIndicator(false);
    if (engine::GameObject* box = currentMessageBox.get())
        ui->PopupAnimation(box, box->GetChild(1), PopupAnimationType::Close);
    // Until the next opening this names the window just closed; Open() then sets it from the stack
    // again.
    prevMessageBoxType = currentMessageBoxType;

    if (!messageBoxStack.empty()) {
        if (e.prevBox) {
            currentCaller = e.prevCaller;
            currentMessageBox = e.prevBox;
            currentMessageBoxType = e.prevMessageBoxType;
            SetEventMask();
            // The focus routine changes the mask and the layers one frame later; this sets the
            // mask at once.
            ui->SetUICameraEventMask(eLayerType::MessageBox);
        }
        return;
    }

    Notice::Close();
    ClearTop();
    // With the guide up, the main screen is not resumed here: the pause flags and the asset bar
    // stay as they are.
    if (GuideManager::IsShow()) {
        GuideManager::SetFocus();  // the guide keeps the battle paused until it is dismissed
        return;
    }
    ResumeMainScreen();
}

void MessageBoxManager::CloseAll() {
    engine::GameObject* self = gameObject();
    for (engine::GameObject* child : self->children())
        if (child->name() != "Camera") child->SetActive(false);
    messageBoxStack.clear();
    ClearTop();
    ResumeMainScreen();
}

// Expects messageBoxStack to be empty already. With depth back at 0 the next window starts at
// panel depth 511 again.
void MessageBoxManager::ClearTop() {
    depth = 0;
    StopFocus();  // a focus still pending from an opening in this frame would shut the main screen's touches
    currentMessageBoxType = K::None;
    currentMessageBox = {};
    UIManager::Instance()->SetCurrentActivePopupType(eActivePopupType::None);
    AllHeroList::HideStatGraph();
    HeroMaxStat::HideStatGraph();
}

void MessageBoxManager::ResumeMainScreen() {
    GameManager* gm = GameManager::Instance();
    gm->pause = false;
    gm->pause_ = false;
    UIManager::Instance()->SetUICameraEventMask(ScreenLayer());
    TopAssetUI::Hide();
}

// ---- questions

bool MessageBoxManager::IsShowInAllMessageBox(eMessageBoxType messageBoxType) const {
    // Asks the stack, whereas IsVisibleMessageBox() asks the window object. The two differ for a
    // window that hid itself, and Close() relies on that difference to drop its entry.
    return std::any_of(messageBoxStack.begin(), messageBoxStack.end(),
                       [&](const confirmBoxInfo& e) { return e.currentMessageBoxType == messageBoxType; });
}

bool MessageBoxManager::IsVisibleMessageBox(eMessageBoxType messageBoxType) const {
    const engine::GameObject* child = GetPopupObject(messageBoxType);
    return child && child->activeSelf();
}

widgets::Panel* MessageBoxManager::GetPrevMessageBoxPanel() const {
    engine::GameObject* box = prevMessageBox.get();
    return box ? box->GetComponent<widgets::Panel>() : nullptr;
}

// Makes no substitution: asked for Archivement, it returns that kind's own window even while
// Archivement2 is the one open. None and a number without a name give null, which makes Open()
// fail before it changes anything.
engine::GameObject* MessageBoxManager::GetPopupObject(eMessageBoxType messageBoxType) const {
    const std::string_view name = codec::EnumName(messageBoxType);
    if (name.empty() || messageBoxType == K::None) return nullptr;
    return gameObject()->FindChild(name);
}
