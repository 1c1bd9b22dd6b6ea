/*
 * Fills and drives the tab that presents the player's guild. MakeMissingParts supplies the
 * widgets, and Show writes the current guild record into them. Show and every OnClick handler pass
 * through InGuildOrReturn, which fetches guildData again and leaves for the world map when no
 * guild is joined. The level rows come from a delayed AddLevelInfo after Show has emptied the
 * list; while the guild number stays the same, Show updates them in place. Windows opened from the
 * buttons report back through OnResult.
 */
#include "guild/GuildMenuInfo.h"

#include <cmath>

#include "battlemenu/ContentPanel.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "ui/UITemplate.h"
#include "guild/GuildLevelInfoItem.h"
#include "guild/UserGuildData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Layout.h"
#include "worldmap/WorldMap.h"

namespace P = ItemWindowParts;

namespace {
// One level row from the template "GuildLevelInfoItem" under the list's grid.
engine::GameObject* AddLevelRow(const ItemWindowParts::List& list, const UserGuildInfo& info, int level) {
    engine::GameObject* go = ItemWindowParts::MakeRow(list, GuildLevelInfoItem::TEMPLATE_NAME);
    GuildLevelInfoItem* row = go ? go->GetComponent<GuildLevelInfoItem>() : nullptr;
    if (row) row->Init(info, level);
    // A row without the component is not handed back, so the caller keeps just the rows that
    // UpdateLevelRow can refresh.
    return row ? go : nullptr;
}
// The row's record follows the player's guild (its experience may have grown), then its mark.
void UpdateLevelRow(engine::GameObject* go, const UserGuildInfo& info) {
    GuildLevelInfoItem* row = go ? go->GetComponent<GuildLevelInfoItem>() : nullptr;
    if (!row) return;
    // UpdateInfo takes no arguments and works from what the row holds, so the new record has to be
    // in place first.
    row->guildInfo = info;
    row->UpdateInfo();
}
}  // namespace

// Parts that are already set are kept and only the empty ones are made; the placement at the end
// runs either way and overrides earlier positions.
void GuildMenuInfo::MakeMissingParts() {
    engine::GameObject* root = gameObject();
    engine::Ref<GuildMenuInfo> self(this);
    auto on = [self](void (GuildMenuInfo::*handler)()) {
        return [self, handler] {
            if (GuildMenuInfo* m = self.get()) (m->*handler)();
        };
    };
    if (!panel) panel = root->AddComponent<widgets::Panel>();
    if (!guildMarkButton) {
        guildMarkButton = P::Button(root, "GuildMark", [] {});
        // The mark's sprite sits on the button's own object, which is why Show writes the icon
        // name to both of them.
        guildMark = guildMarkButton->gameObject()->GetComponent<widgets::Sprite>();
    }
    if (!guildLevel) guildLevel = P::Label(root, "GuildLevel");
    if (!guildName) guildName = P::Label(root, "GuildName");
    if (!guildExp) guildExp = P::Label(root, "GuildExp");
    if (!expBar) {
        expBar = P::Sprite(root, "ExpBar");
        expBar->type = widgets::Sprite::Type::Filled;
    }
    if (!list.panel) list = P::MakeList(root, "LevelScrollView", 1);
    // GuildManage stands for all four buttons: when it exists, none of them is made here.
    if (!root->FindChild("GuildManage")) {
        P::Button(root, "GuildManage", on(&GuildMenuInfo::OnClick_GuildManage));
        P::Button(root, "Gift", on(&GuildMenuInfo::OnClick_Gift));
        P::Button(root, "ExpLog", on(&GuildMenuInfo::OnClick_ExpLog));
        P::Button(root, "Help", on(&GuildMenuInfo::OnClick_Help));
    }
    // The mark at the top left, the level list in the middle, the four buttons in a row along the bottom.
    namespace L = widgets::Layout;
    L::Place(guildMarkButton->gameObject(), {-290, 310}, {90, 90});
    std::vector<engine::GameObject*> buttons;
    for (const char* name : {"GuildManage", "Gift", "ExpLog", "Help"}) buttons.push_back(root->FindChild(name));
    for (engine::GameObject* b : buttons) L::Size(b, {160, 64});
    // Centres 170 apart from -255 give -255, -85, 85 and 255, so the row is centred on 0 and the
    // 160 wide buttons keep a gap of 10.
    L::Row(buttons, {-255, -410}, 170);
}

// Callers must stop on false, because guildData can then be null. A player without a guild and a
// missing user are treated alike.
bool GuildMenuInfo::InGuildOrReturn() {
    UserData* user = DataManager::Instance()->userData.get();
    guildData = user ? &user->userGuildData : nullptr;
    if (guildData && guildData->IsJoinedGuild()) return true;
    if (WorldMap* map = WorldMap::Live()) map->ReturnWorldMap();
    return false;
}

void GuildMenuInfo::Show() {
    ContentPanel::Fit(panel.get());
    if (!InGuildOrReturn()) return;
    const UserGuildInfo& info = guildData->guildInfo;
    const std::string mark = Util::GetGuildIcon(info.guildMark);
    if (widgets::Sprite* s = guildMark.get()) s->SetSpriteName(mark);
    if (widgets::Button* b = guildMarkButton.get()) b->normalSprite = mark;
    P::SetText(guildName, ChatText::NoMarkup(info.guildName));
    P::SetText(guildLevel, Format::Str("Lv {0}", guildData->GetGuildLevel()));
    const float progress = guildData->GetGuildExpProgress();
    // Rounded down, so the text does not reach 100% early: a progress of 0.999 is shown as 99%.
    P::SetText(guildExp, Format::Str("{0}/{1}({2}%)", guildData->GetGuildCurrentExp(), guildData->GetNeedExpNextLevel(),
                                     static_cast<int>(std::floor(progress * 100.0f))));
    if (widgets::Sprite* bar = expBar.get()) bar->SetFillAmount(progress);
    if (!inited || info.guildNo != prevGuildNo) {
        prevGuildNo = info.guildNo;
        inited = true;
        list.Clear();
        guildLevelInfoList.clear();
        // AddLevelInfo does not remove row objects itself. If the guild changed within the delay
        // and the earlier call stayed pending, both would run after this clearing and leave 30
        // rows instead of 15.
        CancelInvoke();
        engine::Ref<GuildMenuInfo> self(this);
        Invoke("GuildMenuInfo.AddLevelInfo", LIST_BUILD_DELAY, [self] {
            if (GuildMenuInfo* m = self.get()) m->AddLevelInfo();
        });
    } else {
        // If the tab is shown again before the delayed build has run, this list is still empty and
        // the loop does nothing; the pending build then adds the rows.
        for (const auto& row : guildLevelInfoList) UpdateLevelRow(row.get(), info);
        list.ResetView({0, 0, 0}, {0, 0});
    }
    ContentPanel::Follow(panel, followScreen_);
}

void GuildMenuInfo::SetShow(bool active) {
    gameObject()->SetActive(active);
    if (active) ContentPanel::Update(panel.get());
}

// Reads guildData when the delay is over, not when Show asked for it. It expects the list to have
// been emptied by Show, since it only resets its own references.
void GuildMenuInfo::AddLevelInfo() {
    ++builtRows;
    guildLevelInfoList.clear();
    const UserGuildData* data = guildData;
    if (!data) return;
    for (int level = 1; level <= LEVEL_ROWS; ++level)
        if (engine::GameObject* row = AddLevelRow(list, data->guildInfo, level)) guildLevelInfoList.emplace_back(row);
    list.ResetView({0, 0, 0}, {0, 0});
}

// An open message box blocks the click before the guild check, so no return to the world map
// happens underneath it. The other handlers keep the same order.
void GuildMenuInfo::OnClick_GuildManage() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (!InGuildOrReturn()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildManage);
}

void GuildMenuInfo::OnClick_Gift() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (!InGuildOrReturn()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildGift);
}

void GuildMenuInfo::OnClick_ExpLog() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (!InGuildOrReturn()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::Guildlnfo);
}

void GuildMenuInfo::OnClick_Help() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (!InGuildOrReturn()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleOK,
        Locale::Text("[b]* 길드 탈퇴[/b]\r\n- 정보 탭의 길드 관리 아이콘 터치->길드원 관리->탈퇴 버튼 터치\r\n - 길드 탈퇴 시 10시간 동안 "
                     "길드 가입 및 가입 신청이 불가능합니다.\r\n\r\n[b] * 길드 마스터 자동 탈퇴 처리[/b]\r\n - 7일간 비접속인 길드 "
                     "마스터는 자동으로 탈퇴 처리되며, 길드 가입일일 순으로 길드 마스터 권한이 위임됩니다."));
}

// Only a confirmed management window leaves the area; the results of the other windows opened here
// are ignored.
void GuildMenuInfo::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::GuildManage || result != eMessageBoxResult::Confirm) return;
    if (WorldMap* map = WorldMap::Live()) map->ReturnWorldMap();
}
