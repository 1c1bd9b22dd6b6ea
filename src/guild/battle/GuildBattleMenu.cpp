/*
 * Runs a guild battle tab: it creates the widgets that are not there yet, fills the battle rows
 * and keeps the ticket display current. Tickets are not drawn before Init, since UpdateTicketInfo
 * returns until inited is set. UpdateItem has the shared GuildMenuBattle instance refresh its
 * battle data and then initialises the rows, or hides them when the player has no guild.
 * FixedUpdate repeats only the ticket part.
 */
#include "guild/battle/GuildBattleMenu.h"

#include "battle/GameManager.h"
#include "battlemenu/ContentPanel.h"
#include "core/MainMenu.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "guild/GuildMenuBattle.h"
#include "guild/battle/GuildBattleItem.h"
#include "guild/battle/GuildBattleTabParts.h"
#include "guild/battle/GuildBattleTicket.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/Layout.h"
#include "itemui/ItemWindowParts.h"

namespace P = ItemWindowParts;

namespace {
// Indexed like battleItem, so the order here is the order of the rows.
constexpr eGuildBattleType kRowKinds[GuildBattleMenu::ROW_COUNT] = {
    eGuildBattleType::RepresentativeHero, eGuildBattleType::Elite, eGuildBattleType::GuildExperience};

bool InGuild() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user && user->userGuildData.IsJoinedGuild();
}
}  // namespace

void GuildBattleMenu::OnAttached() { MakeMissingParts(); }

void GuildBattleMenu::MakeMissingParts() {
    engine::GameObject* root = gameObject();
    if (!list.panel) list = P::MakeList(root, "Scroll", 1);
    // Only empty slots get a new row, so rows set earlier are kept.
    for (int i = 0; i < ROW_COUNT; ++i)
        if (!battleItem[static_cast<size_t>(i)])
            battleItem[static_cast<size_t>(i)] =
                P::Object(list.GridObject(), "Row" + std::to_string(i))->AddComponent<GuildBattleItem>();
    // The buttons below the battle menu's own row, the battle rows under them (the battle view above).
    ItemWindowParts::PlaceList(list, {0, 0}, {0, 0}, -95, -460, {680, 120});
    GuildBattleTabParts::Make(this, -60);
}

void GuildBattleMenu::Init() {
    inited = true;
    ContentPanel::Fit(list.panel.get());
    // Set before UpdateItem, whose first load already updates the tickets: with today still empty
    // the day would count as changed and the one ticket refill would be spent at once.
    today = Util::NowOnTime(0);
    UpdateItem(true);
    ResetView();
    if (!InGuild()) return;
    UpdateTicketInfo();
    ContentPanel::Update(list.panel.get());
    ContentPanel::Follow(list.panel, followScreen_);
}

void GuildBattleMenu::UpdateItem(bool forceUpdate) {
    if (InGuild()) {
        if (!loaded) {
            loaded = true;
            GuildMenuBattle::Instance()->RefreshCurrentBattleInfo();
            UpdateTicketInfo();
        } else if (forceUpdate || engine::Random::Range(0, 3) == 0) {
            // After the first load an unforced update refreshes only when the random draw gives 0;
            // the rows are initialised either way.
            GuildMenuBattle::Instance()->RefreshCurrentBattleInfo();
        }
        for (int i = 0; i < ROW_COUNT; ++i)
            if (GuildBattleItem* row = battleItem[static_cast<size_t>(i)].get()) {
                row->gameObject()->SetActive(true);
                row->Init(kRowKinds[i]);
            }
    } else {
        for (const auto& row : battleItem)
            if (GuildBattleItem* r = row.get()) r->gameObject()->SetActive(false);
    }
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
}

void GuildBattleMenu::ResetView() {
    ++resetViewCount;
    list.ResetView({0, 0, 0}, {0, 0});
}

void GuildBattleMenu::UpdateTicketInfo() {
    if (!inited) return;
    // This call may refill the tickets, so the count text is made after it and shows the new
    // number.
    GuildBattleTicket::UpdateTicketInfo(today, resetTicket, assetProgress.get(), assetRemain.get());
    P::SetText(ticketCount, GuildBattleTicket::CountText());
}

void GuildBattleMenu::FixedUpdate() {
    // Goes on only in frames whose number divides by 60, for example 120 but not 121, so the texts
    // are not rebuilt at every step.
    if (!inited || !GameManager::inited || engine::Time::frameCount() % 60 != 0) return;
    if (MainMenu::Instance()->GetCurrentMenu() == eMainManu::PvP) UpdateTicketInfo();
}

void GuildBattleMenu::Open(eMessageBoxType window) { GuildBattleTabParts::OpenWindow(this, window); }

void GuildBattleMenu::OnClick_GuildBattleTicketInfo() {
    // This button shows a toast and does not pass through OpenWindow, so it needs its own test for
    // an open window.
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    GuildBattleTicket::ShowTicketInfo();
}
void GuildBattleMenu::OnClick_GuildBattleTicketLog() { Open(eMessageBoxType::GuildBattleActivityLog); }
void GuildBattleMenu::OnClick_Help() { Open(eMessageBoxType::GuildBattleHelp); }
void GuildBattleMenu::OnClick_Ranking() { Open(eMessageBoxType::GuildRanking); }
void GuildBattleMenu::OnClick_Reward() { Open(eMessageBoxType::GuildBattleReward); }
void GuildBattleMenu::OnClick_BattleLog() { Open(eMessageBoxType::GuildBattleLog); }
void GuildBattleMenu::OnClick_BattleFormation() { Open(eMessageBoxType::GuildBattleFormation); }
