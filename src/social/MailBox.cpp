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
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

namespace {

// A mail with an item entry that names no item is never shown; it stays until it expires.
bool CanShow(const MailInfo& mail) {
    return std::none_of(mail.assetList.begin(), mail.assetList.end(), [](const AssetInfoClass& a) {
        return a.assetType == eAssetType::Item && a.itemID == eItemID::None;
    });
}

}  // namespace

void MailBox::RegisterTemplate() {
    MailBoxItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "MailBox";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "MailBox");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<MailBox>();
        // Title and close button on top, the rows clipped to the middle, the get-all button below them.
        w->title = P::Label(body, "Title");
        w->title->transform().SetLocalPosition({0, 540, 0});
        w->info = P::Label(body, "Info");
        w->list = P::MakeList(body, "Scroll", 1);
        // The list stands 173.5 below the centre: its view runs from 500 below the centre to 460 above, one
        // 140-unit row after another from the top.
        w->list.panel->clipping = widgets::Panel::Clipping::SoftClip;
        w->list.panel->baseClipRegion = {0, 153.5f, 680, 960};
        w->list.grid->transform().SetLocalPosition({0, 543.5f, 0});
        w->list.grid->cellWidth = 660;
        w->list.grid->cellHeight = 140;
        engine::Ref<MailBox> self(w);
        w->buttonGetAll = P::Button(body, "ButtonGetAll", [self] {
            if (MailBox* m = self.get()) m->OnClick_GetAll();
        });
        w->buttonGetAll->GetComponent<widgets::Sprite>()->SetDimensions(240, 80);
        w->buttonGetAll->transform().SetLocalPosition({0, -580, 0});
        w->buttonGetAllLabel = P::Label(w->buttonGetAll->gameObject(), "Label");
        widgets::Button* close = P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        close->GetComponent<widgets::Sprite>()->SetDimensions(80, 80);
        close->transform().SetLocalPosition({310, 540, 0});
        return go;
    });
}

void MailBox::Show() {
    needToForceSave = false;
    UserData* user = DataManager::Instance()->userData.get();
    if (user) user->mailData.UpdateMailList();
    list.SetDepthAbove(gameObject());
    P::SetEnabled(buttonGetAll, false);
    if (widgets::Label* l = buttonGetAllLabel.get()) l->SetText(Locale::Text("모두 받기"));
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
    CancelInvoke();
    engine::Ref<MailBox> self(this);
    Invoke("MailBox.AddItem", ROWS_DELAY, [self] {
        if (MailBox* w = self.get()) w->AddItem();
    });
}

void MailBox::AddItem() {
    mailList.clear();
    if (UserData* user = DataManager::Instance()->userData.get()) {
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

void MailBox::UpdateInfo() {
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    const bool anyShown = std::any_of(mailList.begin(), mailList.end(), [](const engine::Ref<MailBoxItem>& r) {
        const MailBoxItem* row = r.get();
        return row && row->gameObject()->activeSelf();
    });
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(!anyShown);
    P::SetEnabled(buttonGetAll, anyShown);
}

void MailBox::OnClick_GetAll() {
    // Every mail still shown, as if its own button were touched; one that cannot be paid in full stays.
    const std::vector<engine::Ref<MailBoxItem>> rows = mailList;
    for (const engine::Ref<MailBoxItem>& ref : rows)
        if (MailBoxItem* row = ref.get(); row && row->gameObject()->activeSelf()) row->OnClick_Get();
}

void MailBox::ResetView() { list.ResetView({0, -173.5f, 0}, {0, 0}); }
