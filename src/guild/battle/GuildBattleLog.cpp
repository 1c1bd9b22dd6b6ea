/*
 * Shows the guild's attacks or defences, fetched from the server whenever a tab is opened. Show
 * resets the window and opens the first tab; ShowTab clears the rows and sends the request, and
 * OnResult stores the reply and lets AddItem build the rows and the success rate. One tab index
 * serves as the position in kTabs, in the label lists and as the eBattleLogType value, so these
 * orders must agree.
 */
#include "guild/battle/GuildBattleLog.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/battle/GuildBattleLogItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/PvPRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {
struct TabTexts {
    std::string_view name, rate;
};
constexpr TabTexts kTabs[] = {
    {Locale::Key("공격 로그"), Locale::Key("공격 성공률")},
    {Locale::Key("방어 로그"), Locale::Key("방어 성공률")},
};
}  // namespace

void GuildBattleLog::RegisterTemplate() {
    // Stands before the early return, so the row template is requested even if the window's own
    // template already exists.
    GuildBattleLogItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildBattleLog";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildBattleLog");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildBattleLog>();
        engine::Ref<GuildBattleLog> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->panel = P::MakeList(body, "Scroll", 1);
        for (int i = 0; i < 2; ++i) {
            widgets::Button* tab = P::Button(body, Format::Str("Tab{0}", i + 1), [self, i] {
                if (GuildBattleLog* s = self.get()) i == 0 ? s->OnClick_Tab1() : s->OnClick_Tab2();
            });
            w->tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
            w->tabBorder.emplace_back(P::Sprite(tab->gameObject(), "Border"));
            // Gives x = -120 for the first tab and 120 for the second; at a width of 220 that
            // leaves a gap of 20 between them.
            widgets::Layout::Place(tab->gameObject(), {-120.0f + 240.0f * static_cast<float>(i), 470}, {220, 64});  // under the title
        }
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void GuildBattleLog::Show() {
    panel.SetDepthAbove(gameObject());
    // Without this reset, reopening the window on the first tab would make ShowTab(0) return early
    // and load nothing.
    currentTabIndex = -1;
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(true);
    // Puts back the plain names, dropping a success rate that AddItem added during an earlier
    // showing.
    for (size_t i = 0; i < tabLabel.size(); ++i) P::SetText(tabLabel[i], Locale::Text(kTabs[i].name));
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드전 전투 로그"));
    P::SetText(info, Locale::Text("길드전 전투 로그가 없습니다."));
    ShowTab(0);
}

void GuildBattleLog::OnClick_Tab1() {
    SoundManager::PlayButtonClick();
    ShowTab(0);
}

void GuildBattleLog::OnClick_Tab2() {
    SoundManager::PlayButtonClick();
    ShowTab(1);
}

// Touching the shown tab again sends no second request. Otherwise the old rows go at once, so they
// never stand under the new tab while its reply is on the way.
void GuildBattleLog::ShowTab(int tabIndex) {
    if (tabIndex == currentTabIndex || tabIndex < 0 || tabIndex > 1) return;
    panel.Clear();
    list.clear();
    currentTabIndex = tabIndex;
    P::ColorTabs(tabLabel, tabBorder, tabIndex);
    CancelInvoke();
    const UserData* user = DataManager::Instance()->userData.get();
    RequestGuildBattleLogClass request;
    request.guildNo = user ? user->userGuildData.guildInfo.guildNo : 0;
    request.logType = static_cast<eBattleLogType>(tabIndex);
    // Counted before the call, so the reply finds itself included. Opening tab 0 and quickly tab 1
    // makes 2: the first reply lowers it to 1 and is dropped, the second brings it to 0 and fills
    // the rows.
    ++unanswered_;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::GuildBattleLogList, request.ToJson());
}

void GuildBattleLog::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::GuildBattleLogList) return;
    // Failed replies count down too; otherwise one error would block all later replies.
    if (unanswered_ > 0) --unanswered_;
    if (unanswered_ > 0) return;  // an earlier tab's answer: the shown tab's is still coming
    if (const auto* reply = result == eServerResult::OK ? WWWRecord<GuildBattleLogDataClass>(data) : nullptr) {
        list = reply->battleLogList;
        AddItem();
    }
}

void GuildBattleLog::AddItem() {
    if (currentTabIndex < 0) return;
    panel.Clear();
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(list.empty());
    const auto type = static_cast<eBattleLogType>(currentTabIndex);
    int wins = 0;
    for (const GuildBattleLogInfoClass& entry : list) {
        engine::GameObject* go = P::MakeRow(panel, GuildBattleLogItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<GuildBattleLogItem>() : nullptr) row->Init(entry, type);
        // Counted from the entry, not the row, so the rate stays right even if a row could not be
        // made.
        if (entry.result == eBattleResult::Win) ++wins;
    }
    const TabTexts& tab = kTabs[currentTabIndex];
    std::string name = Locale::Text(tab.name);
    if (!list.empty()) {
        // The cast cuts off the fraction: 2 wins in 3 entries give 66, not 67. An empty list never
        // gets here, which avoids dividing by zero.
        const int rate = static_cast<int>(static_cast<float>(wins) * 100.0f / static_cast<float>(list.size()));
        name = Format::Str("{0}({1}: {2}%)", name, Locale::Text(tab.rate), rate);
    }
    P::SetText(tabLabel[static_cast<size_t>(currentTabIndex)], name);
    panel.ResetView({0, 0, 0}, {0, 0});
}
