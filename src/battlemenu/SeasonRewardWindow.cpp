/*
 * Builds and drives the frame shared by the season reward windows: BuildParts makes the controls,
 * ShowFrame fills the title and notice at opening, and DropDownToFill hands out the drop-down for
 * its first filling. A pick then goes through ShowTable, which clears the rows and schedules
 * AddItem, the derived window's part; EndTable lays out the finished rows.
 */
#include "battlemenu/SeasonRewardWindow.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "ui/MessageBoxManager.h"
#include "ui/SelectUI.h"

namespace P = ItemWindowParts;

ItemWindowParts::List SeasonRewardWindow::BuildParts(engine::GameObject* body) {
    engine::Ref<SeasonRewardWindow> self(this);
    title = P::Label(body, "Title");
    info = P::Label(body, "Info");
    ItemWindowParts::List rows = P::MakeList(body, "Scroll", 1);
    engine::GameObject* top = P::Object(body, "TopPanel");
    top->AddComponent<widgets::Panel>();
    topPanel = top;
    currentPvPReward = P::Label(top, "CurrentPvPReward");
    P::Button(top, "SelectPvP", [self] {
        if (SeasonRewardWindow* r = self.get()) r->OnClick_SelectPvP();
    });
    selectPvPType = SelectUI::Make(top, "SelectUI");
    P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    return rows;
}

void SeasonRewardWindow::ShowFrame(const std::string& titleText) {
    // The top panel's depth is set relative to the window's own on each call: a window at depth 10
    // puts it at 11.
    if (widgets::Panel* own = gameObject()->GetComponent<widgets::Panel>())
        if (engine::GameObject* top = topPanel.get())
            if (auto* p = top->GetComponent<widgets::Panel>()) p->depth = own->depth + 1;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(titleText);
    }
    P::SetText(info, Locale::Text("시즌 종료 후 보상은 우편함으로 자동 발송됩니다."));
}

SelectUI* SeasonRewardWindow::DropDownToFill() {
    SelectUI* pick = selectPvPType.get();
    if (!pick || builtRows) return nullptr;
    // Set before the caller has added a row, so the drop-down is handed out once and a caller that
    // ignores the result gets null afterwards.
    builtRows = true;
    return pick;
}

void SeasonRewardWindow::ShowTable(const std::string& kindName) {
    P::SetText(currentPvPReward, kindName);
    Rows().Clear();
    engine::Ref<SeasonRewardWindow> self(this);
    CancelInvoke("AddItem");  // a quick second pick builds its own table only
    Invoke("AddItem", ROWS_DELAY, [self] {
        if (SeasonRewardWindow* r = self.get()) r->AddItem();
    });
}

void SeasonRewardWindow::EndTable() {
    if (widgets::Grid* g = Rows().grid.get()) g->Reposition();
}

void SeasonRewardWindow::OnClick_SelectPvP() {
    SoundManager::PlayButtonClick();
    if (SelectUI* s = selectPvPType.get()) s->Show();
}
