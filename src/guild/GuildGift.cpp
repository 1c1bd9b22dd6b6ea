/*
 * Runs a two-page window in which the player picks a jewel package, ticks guild members and splits
 * the bought jewels among them. Show loads the packages, and SetShow switches pages and fills the
 * opened one after a short delay. A tap on a package row stores that row and opens page 1. Tick
 * changes end in UpdateMemberGiftInfo, which writes the shares into the rows, and DoProvide later
 * hands out exactly those amounts. A confirmed purchase leads to DoProvide, then to the outbox,
 * whose reply closes the window.
 */
#include "guild/GuildGift.h"

#include <algorithm>
#include <cmath>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "guild/GuildGiftItem.h"
#include "guild/GuildGiftMemberListItem.h"
#include "guild/GuildGiftOutbox.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/MailInfo.h"
#include "store/StoreData.h"
#include "store/StoreInfo.h"
#include "store/purchase/PurchaseConfirm.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "itemui/ItemWindowParts.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;

namespace {

// The order here is the order of the rows on page 0. An id that the player's catalogue does not
// hold is left out by Show.
constexpr eStoreItemID kPackages[] = {eStoreItemID::CashToJewel3, eStoreItemID::CashToJewel4,
                                      eStoreItemID::CashToJewel5, eStoreItemID::CashToJewel6};

// Gives null when the row could not be made or has no such component, so callers test the result
// before Init.
template <class Row>
Row* MakeRow(const ItemWindowParts::List& list, const char* name) {
    engine::GameObject* go = P::MakeRow(list, name);
    return go ? go->GetComponent<Row>() : nullptr;
}

}  // namespace

// The two row templates come first, ahead of the early return, because MakeRow later finds them by
// name. Each of them does its own check for an earlier registration, so calling this again changes
// nothing.
void GuildGift::RegisterTemplate() {
    GuildGiftItem::RegisterTemplate();
    GuildGiftMemberListItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildGift";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildGift");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildGift>();
        // The handlers hold this Ref and test it on each tap, so a tap for a window that is gone
        // does nothing.
        engine::Ref<GuildGift> self(w);
        auto tap = [self](void (GuildGift::*handler)()) {
            return [self, handler] {
                if (GuildGift* g = self.get()) (g->*handler)();
            };
        };
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        // Both arrays share the page index: content[i] is what SetShow switches on and off,
        // panel[i] is the list inside it.
        for (int i = 0; i < PAGE_COUNT; ++i) {
            w->content[i] = P::Object(body, "Content" + std::to_string(i));
            w->panel[i] = P::MakeList(w->content[i].get(), "Scroll", 1);
        }
        // These controls hang under page 1 and are hidden along with it. The back container hangs
        // under the body instead, which is why SetShow switches it separately.
        engine::GameObject* members = w->content[1].get();
        w->selectAll = P::Toggle(members, "SelectAll", tap(&GuildGift::OnClick_Toggle));
        w->selectAllLabel = P::Label(members, "SelectAllLabel");
        w->purchaseLabel = P::Label(members, "PurchaseLabel");
        w->icon = P::Sprite(members, "Icon");
        w->amount = P::Label(members, "Amount");
        widgets::Button* buy = P::Button(members, "ButtonBilling", tap(&GuildGift::OnClick_Billing));
        w->buttonLabel = P::Label(buy->gameObject(), "Label");
        w->backContainer = P::Object(body, "BackContainer");
        P::Button(w->backContainer.get(), "ButtonBack", tap(&GuildGift::OnClick_Back));
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The packages filling the gift page; on the member page the select-all box above the rows, the
        // back and buy buttons below them.
        ItemWindowParts::PlaceList(w->panel[0], {0, 0}, {0, -222.8f}, 420, -480, {680, 130});
        ItemWindowParts::PlaceList(w->panel[1], {0, 0}, {0, -218.9f}, 360, -400, {680, 110});
        widgets::Layout::Place(w->selectAll->gameObject(), {-250, 420}, {200, 60});
        widgets::Layout::Place(buy->gameObject(), {130, -480}, {260, 72});
        widgets::Layout::Place(w->backContainer->FindChild("ButtonBack"), {-200, -480}, {180, 72});
        return go;
    });
}

void GuildGift::Show() {
    for (auto& list : panel) list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 선물"));
    P::SetText(purchaseLabel, Format::Str("{0}: ", Locale::Text("구매량")));
    P::SetText(selectAllLabel, Locale::Text("모두 선택"));
    P::SetText(buttonLabel, Locale::Text("결제 및 선물하기"));
    // The packages are the records of the player's catalogue, which a reload of the player replaces.
    itemList.clear();
    // Without player data the list stays empty, and page 0 then opens with no rows.
    if (UserData* user = DataManager::Instance()->userData.get())
        for (eStoreItemID id : kPackages)
            if (StoreInfo* package = user->storeData.GetStoreInfo(id)) itemList.push_back(package);
    // The choice and the billing number of an earlier opening are dropped, so they cannot leak
    // into this one.
    selectedGiftItem = nullptr;
    billingNo = 0;
    SetShow(0);
}

// Turns both pages off before the wanted one goes on. An index other than 0 or 1 is ignored and
// leaves the current page as it is.
void GuildGift::SetShow(int index) {
    if (index < 0 || index >= PAGE_COUNT) return;
    for (const auto& page : content) P::SetActive(page, false);
    P::SetActive(backContainer, false);
    P::SetActive(content[static_cast<size_t>(index)], true);
    // Just the page being opened is emptied. Page 0 keeps its rows while page 1 is shown, and it
    // must, because SelectedPackage reads the package through the chosen row.
    panel[static_cast<size_t>(index)].Clear();
    // Drops a fill still waiting from the previous page. Otherwise a tap on Back within ROWS_DELAY
    // would let AddItem2 run for a page that is already hidden.
    CancelInvoke();
    engine::Ref<GuildGift> self(this);
    if (index == 0) {
        P::SetText(info, Locale::Text("선물을 선택해주세요."));
        Invoke("GuildGift.AddItem", ROWS_DELAY, [self] {
            if (GuildGift* w = self.get()) w->AddItem();
        });
    } else {
        P::SetActive(backContainer, true);
        P::SetText(info, Locale::Text("선물할 길드원을 선택해주세요."));
        Invoke("GuildGift.AddItem2", ROWS_DELAY, [self] {
            if (GuildGift* w = self.get()) w->AddItem2();
        });
    }
}

void GuildGift::AddItem() {
    giftList.clear();
    for (StoreInfo* package : itemList)
        if (auto* row = MakeRow<GuildGiftItem>(panel[0], GuildGiftItem::TEMPLATE_NAME)) {
            // The row gets this window as its owner, and its tap comes back through
            // SetSelectedGiftItem.
            row->Init(this, package);
            giftList.emplace_back(row);
        }
    ResetView(0);
}

// Fills the header from the chosen package, then adds the buyer's row and the other members' rows,
// and works out the shares last. Without player data it stops after the header.
void GuildGift::AddItem2() {
    // The box starts off even if rows below restore their ticks from the settings: it is a command
    // to all rows, not a summary of them.
    if (widgets::Toggle* t = selectAll.get()) t->Set(false, false);
    memberList.clear();
    const StoreInfo* package = SelectedPackage();
    P::SetText(amount, ExtensionMethods::ToNumberFormat(package ? package->returnAmount : 0));
    if (widgets::Sprite* s = icon.get(); s && package) {
        s->atlas = package->GetAtlasForReturn();
        s->SetSpriteName(package->GetSpriteForReturn());
    }
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    const UserGuildInfo& guild = user->userGuildData.guildInfo;
    const int myNo = user->GetUserNo();
    // The buyer's row comes first; without an entry in the record it is made from the player's profile,
    // so that the buyer's share is always shown and mailed.
    GuildUserInfo me;
    if (const GuildUserInfo* entry = guild.GetMemberInfo(myNo)) {
        me = *entry;
    } else {
        me.userNo = myNo;
        me.userNickName = user->GetNickName();
        me.portraitIndex = user->userSaveData.portraitIndex;
    }
    auto add = [&](const GuildUserInfo& member) {
        if (auto* row = MakeRow<GuildGiftMemberListItem>(panel[1], GuildGiftMemberListItem::TEMPLATE_NAME)) {
            row->Init(this, member);
            memberList.emplace_back(row);
        }
    };
    add(me);
    // The buyer was added above, so their entry in the record is skipped. A second row for them
    // would count twice in the split.
    for (const GuildUserInfo& member : guild.guildMemerList)
        if (member.userNo != myNo) add(member);
    // The share depends on how many rows are ticked, so it is worked out once all rows exist.
    UpdateMemberGiftInfo();
    ResetView(1);
}

void GuildGift::ResetView(int index) {
    if (index == 0) panel[0].ResetView({0, 0, 0}, {0, -222.8f});
    else if (index == 1) panel[1].ResetView({0, 0, 0}, {0, -218.9f});
}

void GuildGift::SetSelectedGiftItem(GuildGiftItem* item) {
    // Stored before the page changes, since AddItem2 reads the package through it.
    selectedGiftItem = item;
    SetShow(1);
}

// Goes through the chosen row, so the result is also null once that row no longer exists. The
// callers here test for it.
StoreInfo* GuildGift::SelectedPackage() const {
    const GuildGiftItem* row = selectedGiftItem.get();
    return row ? row->GetStoreInfo() : nullptr;
}

// Counts the ticked rows and gives each of them the same share, and 0 to the rest. It has to run
// after any change of a tick, because DoProvide takes the amounts from the rows as they stand.
void GuildGift::UpdateMemberGiftInfo() {
    int ticked = 0;
    for (const auto& ref : memberList)
        if (const GuildGiftMemberListItem* row = ref.get(); row && row->IsSelected()) ++ticked;
    // At least one, so that the division below never meets zero, for instance while there are no
    // rows.
    ticked = std::max(ticked, 1);  // the buyer
    const StoreInfo* package = SelectedPackage();
    const int jewels = package ? package->GetReturnAmount(false) : 0;
    // The casts keep the fraction for ceil; an integer division would cut it off first. With 1000
    // jewels and 3 ticked, 333.3 becomes 334 each, 1002 in all; with the buyer alone the share is
    // 1000.
    const int share = static_cast<int>(std::ceil(static_cast<float>(jewels) / static_cast<float>(ticked)));
    for (const auto& ref : memberList)
        if (GuildGiftMemberListItem* row = ref.get()) row->SetAmount(row->IsSelected() ? share : 0);
}

void GuildGift::OnClick_Back() {
    SoundManager::PlayButtonClick();
    SetShow(0);
}

// Opens the confirmation and does nothing more. The shares are handed out when its result arrives
// in OnResult.
void GuildGift::OnClick_Billing() {
    SoundManager::PlayButtonClick();
    StoreInfo* package = SelectedPackage();
    if (!package) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::PurchaseConfirm, package, false);
}

// Copies the box's new state to the other members' rows. The buyer's row is passed over because it
// has to stay ticked. SetChecked does not touch the shares, so one update after the loop covers
// all rows.
void GuildGift::OnClick_Toggle() {
    SoundManager::PlayButtonClick();
    const widgets::Toggle* all = selectAll.get();
    const bool on = all && all->value();
    for (const auto& ref : memberList)
        if (GuildGiftMemberListItem* row = ref.get(); row && !row->IsMine()) row->SetChecked(on);
    UpdateMemberGiftInfo();
}

// Takes the result of the purchase window. Anything but a confirmed purchase is ignored, which
// leaves the page and its ticks as they were.
void GuildGift::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) {
    if (messageBoxType != eMessageBoxType::PurchaseConfirm || result != eMessageBoxResult::Confirm) return;
    const PurchaseConfirm* confirm = go ? go->GetComponent<PurchaseConfirm>() : nullptr;
    // Read before DoProvide, which puts this number into the request to name the purchase.
    billingNo = confirm ? confirm->GetBillingNo() : 0;
    DoProvide();
}

void GuildGift::DoProvide() {
    const StoreInfo* package = SelectedPackage();
    UserData* user = DataManager::Instance()->userData.get();
    if (!package || !user) return;
    // The buyer's share is what their row shows, and it stays 0 if there is no such row.
    int mine = 0;
    for (const auto& ref : memberList)
        if (const GuildGiftMemberListItem* row = ref.get(); row && row->IsMine()) {
            mine = row->GetAmount();
            break;
        }
    if (package->returnAsset == eAssetType::Jewel) {
        MailInfo mail;
        mail.title = Format::Str("{0}({1})", Locale::Text("선물"), user->GetNickName());
        AssetInfoClass asset;
        asset.assetType = package->returnAsset;
        asset.amount = mine;
        mail.assetList.push_back(asset);
        user->AddMail(mail, MAIL_DAYS);
    }
    RequestSendGuildGiftClass request;
    request.billingNo = billingNo;
    // The list has to exist before the loop pushes into it. If nobody else is ticked, the request
    // still goes out with an empty list.
    request.sendGuildGiftList.emplace();
    for (const auto& ref : memberList) {
        const GuildGiftMemberListItem* row = ref.get();
        // The buyer has the mail already, and their tick is fixed, so there is no choice to keep.
        if (!row || row->IsMine()) continue;
        if (row->IsSelected()) request.sendGuildGiftList->push_back({row->GetUserNo(), package->returnAsset, row->GetAmount()});
        // Done for unticked members too. Otherwise someone ticked at an earlier gift and unticked
        // now would come back ticked.
        row->SetPrefab();
    }
    GuildGiftOutbox::Instance()->Send(request, this);
    DataManager::Instance()->ForceSaveData(true, false, true);
}

// Takes the reply that the outbox passes on. The window closes on success and on failure alike.
void GuildGift::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::SendGuildGift) return;
    // A failed gift stays kept by the outbox, which sends it again until the server confirms it.
    if (result != eServerResult::OK) Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // The reply may come late, so the window is closed just when it is the current one. Another
    // window opened on top in the meantime is left alone.
    if (stack->GetCurrentMessageBoxType() == eMessageBoxType::GuildGift) stack->CloseMessageBox(eMessageBoxResult::Close);
}
