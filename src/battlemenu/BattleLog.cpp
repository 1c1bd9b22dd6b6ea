/*
 * Builds the PvP log window and its rows from code and fills them from the server, one tab at a
 * time. Show resets the window and opens the first tab; ShowTab empties the list and sends a
 * request; the reply reaches OnResult, which stores the entries and has AddItem build the rows and
 * put the win rate in the tab's name. The current tab index ties these steps together: it picks
 * the log type asked for, how rows show their rating and which tab label is rewritten.
 */
#include "battlemenu/BattleLog.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {

std::string TabName(int tabIndex) { return tabIndex == 0 ? Locale::Text("공격 로그") : Locale::Text("방어 로그"); }

}  // namespace

// Row and window are guarded separately, so a repeated call registers neither twice and an
// existing row does not stop the window from being registered.
void BattleLog::RegisterTemplate() {
    const std::string row = Util::GetPrefabPath(eGamePrefabType::UI, BattleLogItem::TEMPLATE_NAME);
    if (!engine::Templates::Exists(row))
        engine::Templates::Register(row, [](engine::GameObject* parent) {
            engine::GameObject* go = P::Object(parent, BattleLogItem::TEMPLATE_NAME);
            auto* item = go->AddComponent<BattleLogItem>();
            // The handler keeps a Ref and tests it at each tap, so a tap does nothing once the Ref
            // yields null.
            engine::Ref<BattleLogItem> self(item);
            P::Button(go, "Frame", [self] {
                if (BattleLogItem* i = self.get()) i->OnClick_Item();
            });
            item->portrait = P::Sprite(go, "Portrait");
            item->nickname = P::Label(go, "Nickname");
            item->nickname->SetSupportEncoding(false);
            item->description = P::Label(go, "Description");
            item->result = P::Label(go, "Result");
            item->rating = P::Label(go, "Rating");
            // A row 680 x 120, all of it the row's touch.
            widgets::Layout::Place(go->FindChild("Frame"), {0, 0}, {680, 110});
            return go;
        });
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "BattleLog";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "BattleLog");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<BattleLog>();
        engine::Ref<BattleLog> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "Scroll", 1);
        for (int i = 0; i < TAB_COUNT; ++i) {
            widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i + 1), [self, i] {
                if (BattleLog* b = self.get()) i == 0 ? b->OnClick_Tab1() : b->OnClick_Tab2();
            });
            // Borders and labels are added in tab order, because ShowTab and AddItem use the tab
            // index to find them.
            w->tabBorder.emplace_back(tab->gameObject()->GetComponent<widgets::Sprite>());
            w->tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
        }
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The two tabs under the title, the rows in 680 x 120 cells in a view from y 420 down to y -500 (the
        // panel sits at y -303.1 with clip offset -124.5 once reset).
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 560}, {480, 60});
        L::Place(w->info->gameObject(), {0, 0}, {600, 60});
        L::Place(body->FindChild("Tab1"), {-120, 470}, {220, 64});
        L::Place(body->FindChild("Tab2"), {120, 470}, {220, 64});
        // The centre 387.6, moved by -303.1 and -124.5, lands at -40; half of the 920 height on
        // either side gives the edges 420 and -500.
        w->list.panel->baseClipRegion = {0, 387.6f, 700, 920};
        w->list.grid->cellWidth = 680;
        w->list.grid->cellHeight = 120;
        // 663.1 - 303.1 = 360, half a 120 cell below the view's top edge at 420, so the first row
        // starts at that edge.
        L::Place(w->list.GridObject(), {0, 663.1f});
        return go;
    });
}

void BattleLog::Show() {
    // Without this reset, ShowTab(0) would return early when the first tab was the last one shown,
    // and a reopened window would ask for nothing.
    currentTabIndex = -1;
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    list.SetDepthAbove(gameObject());
    for (int i = 0; i < TAB_COUNT && i < static_cast<int>(tabLabel.size()); ++i) P::SetText(tabLabel[i], TabName(i));
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("PvP 로그"));
    }
    P::SetText(info, Locale::Text("PvP 전투 로그가 없습니다."));
    ShowTab(0);
}

void BattleLog::ShowTab(int tabIndex) {
    if (tabIndex == currentTabIndex) return;
    list.Clear();
    currentTabIndex = tabIndex;
    P::ColorTabs(tabLabel, tabBorder, tabIndex);
    CancelInvoke();
    RequestBattleLogClass request;
    request.userID = DataManager::GetUserID();
    // The tab index goes out as the log type, so the order of the tabs and the enum's values have
    // to agree.
    request.logType = static_cast<eBattleLogType>(tabIndex);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::BattleLogList, request.ToJson());
}

void BattleLog::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    // A failed or foreign reply changes nothing: the list stays as ShowTab emptied it, and logs
    // keeps the previous entries.
    if (apiType != eServerAPIType::BattleLogList || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<BattleLogDataClass>(data);
    if (!reply) return;
    logs = reply->battleLogList;
    AddItem();
}

std::string BattleLog::TabTitle(int tabIndex, int wins, int entries) {
    if (entries <= 0) return TabName(tabIndex);
    // The float division comes before the scaling, since whole numbers would give 0 for anything
    // but a full score: 1 win in 3 gives 33.
    const int rate = static_cast<int>(static_cast<float>(wins) / static_cast<float>(entries) * 100.0f);
    return Format::Str("{0}({1}: {2}%)", TabName(tabIndex),
                       tabIndex == 0 ? Locale::Text("공격 성공률") : Locale::Text("방어 성공률"), rate);
}

void BattleLog::AddItem() {
    list.Clear();
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(logs.empty());
    int wins = 0;
    for (const BattleLogInfoClass& entry : logs) {
        engine::GameObject* go = P::MakeRow(list, BattleLogItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<BattleLogItem>() : nullptr)
            row->Init(entry, static_cast<eBattleLogType>(currentTabIndex));
        // Wins are counted outside the row check, so the rate covers all entries even if a row
        // could not be made.
        if (entry.result == eBattleResult::Win) ++wins;
    }
    if (currentTabIndex >= 0 && currentTabIndex < static_cast<int>(tabLabel.size()))
        P::SetText(tabLabel[currentTabIndex], TabTitle(currentTabIndex, wins, static_cast<int>(logs.size())));
    list.ResetView({0, -303.1f, 0}, {0, -124.5f});
}

void BattleLogItem::Init(const BattleLogInfoClass& entry, eBattleLogType battleLogType) {
    // The row keeps its own copy because a later tap needs the player's number and server from it.
    log = entry;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(entry.portraitIndex));
    P::SetText(nickname, entry.nickname);
    P::SetText(description, Format::Str("{0}({1})", Util::GetPvPName(entry.pvpType), entry.date));
    const bool won = entry.result == eBattleResult::Win;
    P::SetText(result, won ? Locale::Text("승리") : Locale::Text("패배"));
    P::SetText(rating, won ? Format::Str("+{0}", WIN_RATING) : Format::Str("-{0}", LOSE_RATING));
    // This has to follow the line above, which writes +5 or -3 from the result alone; a defence
    // shows 0 either way.
    if (battleLogType == eBattleLogType::Defence) P::SetText(rating, "0");
}

void BattleLogItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, log.userNo, log.mainServer, eUserInfoType::Normal);
}
