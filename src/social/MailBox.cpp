/*
 * Builds the mail window once as a template and refills it at each opening. Show drops expired
 * mails and clears the old rows, then AddItem runs after ROWS_DELAY and makes a row for each mail
 * that CanShow accepts. A row works on the mail object it was given and calls UpdateInfo here once
 * it is fully collected. UpdateInfo then closes the gap and decides between the empty text and the
 * get-all button.
 */
#include "social/MailBox.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/MailBoxItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {

// A mail with an item entry that names no item is never shown; it stays until it expires.
bool CanShow(const MailInfo& mail) {
    // An empty entry list passes too, since none_of is true on an empty range: a mail without
    // rewards still gets a row.
    return std::none_of(mail.assetList.begin(), mail.assetList.end(), [](const AssetInfoClass& a) {
        return a.assetType == eAssetType::Item && a.itemID == eItemID::None;
    });
}

// The title at the top, the rows in one column of 680 x 150 cells in a view from y 440 down to y -460 (the
// panel sits at y -173.5 once reset), the get-all button along the bottom.
void LayOut(MailBox& w) {
    namespace L = widgets::Layout;
    L::Place(w.title->gameObject(), {0, 560}, {480, 60});
    L::Place(w.info->gameObject(), {0, 0}, {600, 60});
    // The region is centre and size: 163.5 + 450 = 613.5 at the top and 163.5 - 450 = -286.5 at
    // the bottom, which the panel's -173.5 shifts to 440 and -460. Change the offset in ResetView
    // and these numbers together.
    if (widgets::Panel* panel = w.list.panel.get()) panel->baseClipRegion = {0, 163.5f, 700, 900};
    if (widgets::Grid* grid = w.list.grid.get()) {
        grid->cellWidth = 680;
        grid->cellHeight = 150;
        // Half a cell below the clip's top edge: 613.5 - 75 = 538.5.
        grid->transform().SetLocalPosition({0, 538.5f, 0});
    }
    L::Place(w.buttonGetAll->gameObject(), {0, -540}, {240, 72});
}

}  // namespace

void MailBox::OnClick_GetAll() {
    // Each shown row collects as its own button would; a row whose grant fails keeps what is left.
    const std::vector<engine::Ref<MailBoxItem>> rows = mailList;
    // Rows already collected are inactive and are skipped. The loop walks a copy because each
    // collect calls back into this window.
    for (const engine::Ref<MailBoxItem>& ref : rows)
        if (MailBoxItem* row = ref.get(); row && row->gameObject()->activeSelf()) row->OnClick_Get();
}

void MailBox::RegisterTemplate() {
    MailBoxItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "MailBox";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "MailBox");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<MailBox>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "Scroll", 1);
        engine::Ref<MailBox> self(w);
        w->buttonGetAll = P::Button(body, "ButtonGetAll", [self] {
            if (MailBox* box = self.get()) box->OnClick_GetAll();
        });
        w->buttonGetAllLabel = P::Label(w->buttonGetAll->gameObject(), "Label");
        w->buttonGetAllLabel->SetText(Locale::Text("모두 받기"));
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        LayOut(*w);
        return go;
    });
}

void MailBox::Show() {
    needToForceSave = false;
    UserData* user = DataManager::Instance()->userData.get();
    if (user) user->mailData.UpdateMailList();
    list.SetDepthAbove(gameObject());
    // Off until AddItem has made the rows, so a tap during the delay cannot collect from an empty
    // list.
    P::SetEnabled(buttonGetAll, false);
    if (widgets::Label* l = info.get()) {
        l->gameObject()->SetActive(true);
        l->SetText(Locale::Text("받은 메일이 없습니다."));
    }
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("메일 박스"));
    }
    list.Clear();
    mailList.clear();
    addedItem = false;
    // AddItem empties mailList but not the row objects in the list, so a call still pending from
    // an earlier Show would leave a second set of rows.
    CancelInvoke();
    engine::Ref<MailBox> self(this);
    Invoke("MailBox.AddItem", ROWS_DELAY, [self] {
        if (MailBox* w = self.get()) w->AddItem();
    });
}

void MailBox::AddItem() {
    mailList.clear();
    if (UserData* user = DataManager::Instance()->userData.get()) {
        // Keep the result in a local: Shared() returns a reference into it, which the loop needs
        // for its whole run.
        const MailList mails = user->GetMailList();
        for (const MailList::Ptr& mail : mails.Shared()) {
            if (!CanShow(*mail)) continue;
            engine::GameObject* go = P::MakeRow(list, MailBoxItem::TEMPLATE_NAME);
            MailBoxItem* row = go ? go->GetComponent<MailBoxItem>() : nullptr;
            if (!row) continue;
            row->Init(this, mail);
            mailList.emplace_back(row);
        }
    }
    addedItem = true;
    UpdateInfo();
    ResetView();
}

// Called after the rows are made and again by a row that has just hidden itself. When the last
// active row goes, anyShown turns false, the empty text returns and the button is disabled.
void MailBox::UpdateInfo() {
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    const bool anyShown = std::any_of(mailList.begin(), mailList.end(), [](const engine::Ref<MailBoxItem>& r) {
        const MailBoxItem* row = r.get();
        return row && row->gameObject()->activeSelf();
    });
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(!anyShown);
    P::SetEnabled(buttonGetAll, anyShown);
}

void MailBox::ResetView() { list.ResetView({0, -173.5f, 0}, {0, 0}); }
