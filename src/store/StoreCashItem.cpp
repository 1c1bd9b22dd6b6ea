/*
 * Builds and runs a row of the cash store: it draws a StoreInfo, asks for confirmation and hands
 * over what was bought. RegisterTemplate wires the widgets once as a template, and Init then binds
 * an item and draws the row, while FixedUpdate keeps the price label and timers current. A
 * purchase press opens a confirm box whose answer returns through OnResult to DoProvide, which
 * mails or applies the goods, records the purchase on the item and saves. The item's purchaseCount
 * steers the free first box and the 2+1 jewel bonus, so it matters whether code reads it before or
 * after DoPurchase.
 */
#include "store/StoreCashItem.h"

#include "store/EventGift.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilReward.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "widgets/Layout.h"
#include "engine/Time.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/MailBoxAssetItem.h"
#include "store/StoreInfo.h"
#include "store/StoreUI.h"
#include "store/IAPManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"

namespace P = ItemWindowParts;
using ID = eStoreItemID;
using A = eAssetType;
using R = eRealStoreItemID;

namespace {

// 28 × 86400 seconds. It has to match the 27-day test in UpdateMonthlyItemInfo, or the countdown
// and the locked button would disagree.
constexpr int64_t kMonthlyWait = 2419200;  // 28 days

engine::Color Red() { return Util::ToColor(255, 16, 16); }
engine::Color Clear() { return {0, 0, 0, 0}; }

// Builds the mail entry for an item. Seeds and special ability stay at their defaults, so
// GetRandomItem adds them afterwards for a drawn item.
AssetInfoClass ItemEntry(eItemID id, eItemQuality quality, int64_t amount, int reinforce) {
    AssetInfoClass a;
    a.assetType = A::Item;
    a.itemID = id;
    a.itemQuility = quality;
    a.amount = amount;
    a.reinforce = reinforce;
    return a;
}

AssetInfoClass Jewels(int64_t amount) {
    AssetInfoClass a;
    a.assetType = A::Jewel;
    a.amount = amount;
    return a;
}

}  // namespace

// Does nothing when the path is already registered, so repeated calls are harmless. The lambda
// runs later, for a given parent, and returns the finished row object.
void StoreCashItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<StoreCashItem>();
        engine::Ref<StoreCashItem> self(row);
        // Wraps a member function as a button callback. It holds a Ref and not a bare pointer, so
        // a press that arrives after the row is gone finds null and is dropped.
        auto tap = [self](void (StoreCashItem::*handler)()) {
            return [self, handler] {
                if (StoreCashItem* r = self.get()) (r->*handler)();
            };
        };
        row->iconButton = P::Button(go, "Icon", tap(&StoreCashItem::OnClick_Item));
        // The icon is the button's own sprite and not a separate child, so changing its picture
        // changes the button.
        row->icon = row->iconButton->gameObject()->GetComponent<widgets::Sprite>();
        row->title = P::Label(go, "Title");
        row->button = P::Button(go, "Button", tap(&StoreCashItem::OnClick_Purchase));
        row->cashAmount = P::Label(row->button->gameObject(), "CashAmount");
        engine::GameObject* send = P::Object(go, "RemainTimeToSend");
        row->remainTimeToSend = send;
        row->dailyJewelButton = P::Button(send, "Button", tap(&StoreCashItem::OnClick_DailyJewel));
        row->remainTime = P::Label(send, "RemainTime");
        row->remainProgress = P::Sprite(send, "RemainProgress");
        // UpdateTimeItemInfo drives this sprite with SetFillAmount, which needs the Filled type to
        // show a partial bar.
        row->remainProgress->type = widgets::Sprite::Type::Filled;
        engine::GameObject* ribbon = P::Object(go, "RibonContainer");
        row->ribonContainer = ribbon;
        row->ribon = P::Sprite(ribbon, "Ribon");
        row->ribonText = P::Label(ribbon, "RibonText");
        row->remainTimeLable = P::Label(go, "RemainTimeLable");
        row->desc = P::Label(go, "Desc");
        row->help = P::Button(go, "Help", tap(&StoreCashItem::OnClick_Help))->gameObject();
        row->help2 = P::Button(go, "Help2", tap(&StoreCashItem::OnClick_Help2));
        engine::GameObject* sale = P::Object(go, "SaleContainer");
        row->saleContainer = sale;
        row->saleLabel = P::Label(sale, "SaleLabel");
        row->normalContent = P::Object(go, "NormalContent");
        engine::GameObject* content = P::Object(go, "ItemContent");
        row->itemContent = content;
        for (int i = 0; i < PACKAGE_CELLS; ++i) row->itemPackage[i] = MailBoxAssetItem::Make(content, "Cell" + std::to_string(i));
        row->unknowItemContainer = P::Object(go, "UnknowItemContainer");
        row->remainTimeForRepurchase = P::Label(go, "RemainTimeForRepurchase");
        engine::GameObject* twoPlusOne = P::Object(go, "DoubleContainer");
        row->doubleContainer = twoPlusOne;
        row->doubleText = P::Label(twoPlusOne, "DoubleText");
        row->circle[0] = P::Sprite(twoPlusOne, "Circle1");
        row->circle[1] = P::Sprite(twoPlusOne, "Circle2");
        // A row 700 x 200: the icon and the box-contents button at the left, the title, description and
        // package cells in the middle, the purchase button and the delivery timer at the right.
        namespace L = widgets::Layout;
        L::Place(row->iconButton->gameObject(), {-285, 25}, {110, 110});
        L::Place(row->help2->gameObject(), {-285, -65}, {110, 50});
        L::Place(row->help.get(), {-285, -65});
        L::Size(row->help->FindChild("Button"), {110, 50});
        L::Place(row->title->gameObject(), {-60, 70}, {320, 40});
        L::Place(row->desc->gameObject(), {-60, 20}, {320, 50});
        L::Place(row->remainTimeLable->gameObject(), {-60, -20}, {320, 30});
        L::Place(content, {-190, -60});
        for (int i = 0; i < PACKAGE_CELLS; ++i) {
            // Cells stand 68 apart with icons 60 wide, which leaves a gap of 8; cell 2 sits at x =
            // 136, counted from the content object.
            L::Place(row->itemPackage[i]->gameObject(), {68 * static_cast<float>(i), 0});
            L::Size(row->itemPackage[i]->icon->gameObject(), {60, 60});
        }
        L::Place(row->remainTimeForRepurchase->gameObject(), {-60, -60}, {320, 30});
        L::Place(ribbon, {-285, 85});
        L::Place(sale, {-180, 85});
        L::Place(twoPlusOne, {100, 70});
        L::Place(row->button->gameObject(), {260, 25}, {160, 96});
        L::Place(send, {260, -65});
        L::Place(row->dailyJewelButton->gameObject(), {0, 0}, {160, 50});
        return go;
    });
}

eRealStoreItemID StoreCashItem::GetRealStoreItemID() const { return item ? item->realStoreItemID : R::None; }

bool StoreCashItem::CanBuy() const { return item && item->CanPurchase(); }

// Joins the two descriptions with a line break, or gives the first alone when the second is empty,
// so no blank line is left at the end.
std::string StoreCashItem::DescText() const {
    if (!item) return {};
    const std::string d2 = item->GetDesc2();
    return d2.empty() ? item->GetDesc1() : Format::Str("{0}\r\n{1}", item->GetDesc1(), d2);
}

// An unlit circle is made fully transparent and not deactivated, so it can be lit again by colour
// alone.
void StoreCashItem::SetCircles(bool first, bool second) {
    if (widgets::Sprite* s = circle[0].get()) s->SetColor(first ? Red() : Clear());
    if (widgets::Sprite* s = circle[1].get()) s->SetColor(second ? Red() : Clear());
}

// Binds the row to an item and redraws it. The row may have shown another item before, so optional
// parts are switched off first and then turned on as the new item needs. A null info unbinds the
// row; the other methods check for that and do nothing.
void StoreCashItem::Init(StoreInfo* info) {
    item = info;
    if (!item) return;
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = item->GetAtlasForReturn();
        s->SetSpriteName(item->GetSpriteForReturn());
    }
    P::SetActive(ribonContainer, false);
    if (widgets::Button* b = help2.get()) b->gameObject()->SetActive(item->needHelp);
    P::SetActive(remainTimeToSend, false);
    UpdateCashLabel();
    UpdateTimeItemInfo();
    P::SetActive(help, false);
    if (widgets::Label* l = remainTimeLable.get()) l->gameObject()->SetActive(false);
    P::SetText(desc, DescText());
    P::SetActive(doubleContainer, false);
    P::SetText(doubleText, "");
    P::SetActive(ribonContainer, false);

    IAPManager* iap = IAPManager::Instance();
    // A percentage of 0 means no sale badge. Whether the old price is struck through is asked
    // separately, through IsSale.
    salePercentage = iap->GetSalePercentage(item->realStoreItemID);
    P::SetActive(saleContainer, salePercentage != 0);
    if (salePercentage != 0) P::SetText(saleLabel, Format::Str("{0}% {1}", salePercentage, "SALE"));
    isSale = iap->IsSale(item->realStoreItemID);
    // While the first box B or C is still free, the price is not written here, since it would
    // replace the free-offer text that UpdateCashLabel has just set.
    if (!(item->storeItemID == ID::RandomMaterialBoxB || item->storeItemID == ID::RandomMaterialBoxC) || item->purchaseCount != 0)
        P::SetText(cashAmount, isSale ? Format::Str("[s]{0}[/s]   ➡  {1}", item->GetOrgPrice(), item->GetPrice())
                                      : item->GetPrice());

    if (item->returnAsset == A::Jewel) {
        P::SetActive(doubleContainer, true);
        P::SetActive(ribonContainer, true);
        P::SetText(ribonText, Locale::Text("2+1 이벤트"));
        // An odd count means one purchase of the current pair is done: with 3 purchases the first
        // circle is lit, with 4 both are clear and a new pair begins.
        if (item->purchaseCount % 2 == 1) SetCircles(true, false);
        else SetCircles(false, false);
    }
    UpdateTitle();
    P::SetActive(normalContent, false);
    P::SetActive(itemContent, false);
    P::SetActive(unknowItemContainer, false);
    if (widgets::Label* l = remainTimeForRepurchase.get()) l->gameObject()->SetActive(false);
    // The monthly package shows its contents in cells in place of the normal content, and may lock
    // its button.
    if (item->realStoreItemID == R::MonthlyPackage) UpdateMonthlyItemInfo();
    else P::SetActive(normalContent, true);
}

// Concerns only the random material boxes B and C, whose first purchase is free. Other items keep
// the price that Init wrote.
void StoreCashItem::UpdateCashLabel() {
    if (!item || (item->storeItemID != ID::RandomMaterialBoxB && item->storeItemID != ID::RandomMaterialBoxC)) return;
    if (item->purchaseCount == 0) P::SetText(cashAmount, Format::Str(Locale::Text("{0}회 한정 무료"), 1));
    else P::SetText(cashAmount, item->GetPrice());
}

// Refreshes what can change while the row is on screen: the daily jewel timers, the ribbon with
// the purchases left, and the description. Init and FixedUpdate both call it, so it sets states
// outright and adds nothing to what an earlier call left.
void StoreCashItem::UpdateTimeItemInfo() {
    if (!item) return;
    UserData* user = DataManager::Instance()->userData.get();
    // The lite and the full daily package keep separate subscriptions in the save, so one can run
    // without the other. Without user data the timers are left as they are.
    if (user && (item->storeItemID == ID::LiteDailyJewelPackage || item->storeItemID == ID::DailyJewelPackage)) {
        UserSaveData& save = user->userSaveData;
        const bool lite = item->storeItemID == ID::LiteDailyJewelPackage;
        const bool running = lite ? save.IsSubscriptionLiteDailyJewel() : save.IsSubscriptionDailyJewel();
        P::SetActive(remainTimeToSend, running);
        if (widgets::Label* l = remainTimeLable.get()) l->gameObject()->SetActive(running);
        if (running) {
            P::SetText(remainTime, lite ? save.GetRemainTimeForGetLiteDailyJewel() : save.GetRemainTimeForGetDailyJewel());
            if (widgets::Sprite* s = remainProgress.get())
                s->SetFillAmount(lite ? save.GetRemainProgressForGetLiteDailyJewel() : save.GetRemainProgressForGetDailyJewel());
            P::SetText(remainTimeLable, lite ? item->GetDailyPackageARemainTime() : item->GetDailyPackageBRemainTime());
        }
    }
    if (item->storeItemID == ID::StarterPackage1 || item->storeItemID == ID::StarterPackage2 ||
        item->storeItemID == ID::BlessingJewelPackage) {
        P::SetActive(ribonContainer, true);
        if (widgets::Sprite* s = ribon.get()) s->SetSpriteName("shop_ribbon_orange");
        P::SetText(ribonText, Format::Str(Locale::Text("{0}회 한정"), item->GetRemainCanPurchaseCount()));
    }
    // Built afresh from the item each time. Appending to the label's present text would add the
    // 2+1 line again at each refresh.
    std::string text = DescText();
    if (item->IsCashJewel()) {
        // With an odd count the coming purchase completes the pair and earns the bonus; with an
        // even count the text speaks of two purchases. This follows the same parity test as the
        // bonus mail in DoProvide.
        const std::string_view key = item->purchaseCount % 2 == 1 ? Locale::Key("이번 구매 시 2+1 혜택이 적용 됩니다.")
                                                                 : Locale::Key("2번 구매 시 2+1 혜택이 적용 됩니다.");
        text = Format::Str("{0}\r\n* {1}", text, Locale::Text(key));
    }
    P::SetText(desc, text);
}

void StoreCashItem::UpdateTitle() {
    if (!item) return;
    P::SetText(title, item->IsCashJewel() ? item->GetCashJewelItemTitle() : item->GetItemTitle(false));
}

// Puts the row in its buyable state first and then locks it if the last purchase is too recent, so
// calling it again after the wait also unlocks the button.
void StoreCashItem::UpdateMonthlyItemInfo() {
    if (!item) return;
    P::SetActive(normalContent, false);
    P::SetActive(unknowItemContainer, false);
    if (widgets::Label* l = remainTimeForRepurchase.get()) l->gameObject()->SetActive(false);
    P::SetEnabled(button, true);
    P::SetActive(itemContent, true);
    const auto& package = item->packageItemList;
    // Stops at the shorter of the two lists. Entries beyond the last cell are not drawn, and cells
    // beyond the last entry are left untouched.
    for (size_t i = 0; i < itemPackage.size() && i < package.size(); ++i)
        if (MailBoxAssetItem* cell = itemPackage[i].get()) cell->Init(package[i], nullptr);
    const std::string last = EventGift::Instance()->GetGiftInfo().lastPurchaseDate;
    // No recorded purchase, or a difference of 28 days or more, leaves the package for sale. At 27
    // it is still locked.
    if (last.empty() || Util::GetDiffDay(Util::Now(), last) > 27) return;
    P::SetActive(unknowItemContainer, true);
    if (widgets::Label* l = remainTimeForRepurchase.get()) {
        l->gameObject()->SetActive(true);
        // The end of the wait minus now: 5 full days after the purchase, 23 days or 1987200
        // seconds are left.
        const int64_t left = Util::GetDiffSec(Util::GetAddTime(last, kMonthlyWait), Util::Now());
        l->SetText(Format::Str("{0}: {1}", Locale::Text("재구매 남은 시간"), Util::GetRemainTimeInfoShortText(left)));
    }
    P::SetEnabled(button, false);
}

// Redraws the circles from the current count. DoProvide runs it one second after a jewel purchase,
// which ends the short display of the completed step.
void StoreCashItem::UpdateJewelCircle() {
    if (!item) return;
    P::SetActive(doubleContainer, true);
    P::SetActive(ribonContainer, true);
    P::SetText(ribonText, Locale::Text("2+1 이벤트"));
    SetCircles(item->purchaseCount % 2 == 1, false);
}

// Works once per REFRESH_FRAMES frames, because the refresh rebuilds texts and asks the save for
// its timers.
void StoreCashItem::FixedUpdate() {
    if (!item || engine::Time::frameCount() % REFRESH_FRAMES != 0) return;
    UpdateCashLabel();
    UpdateTimeItemInfo();
}

void StoreCashItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (!item || !icon) return;
    purchaseTitle = title ? title->text() : std::string();
    std::string text = item->GetToolTip();
    // The added lines are fixed Korean text and not Locale keys, so they appear only when the game
    // runs in Korean.
    if (Locale::GetCurrentSupportLanguage() == eSupportLanguage::Korean && item->returnAsset == A::Package) {
        switch (item->storeItemID) {
            case ID::LiteDailyJewelPackage:
            case ID::DailyJewelPackage: text = Format::Str("{0}\r\n중복 구매 시 기간 연장", text); break;
            case ID::StarterPackage1: text = Format::Str("{0}\r\n- A 등급 검, 활, 지팡이\r\n및 보석 1000개", text); break;
            case ID::StarterPackage2: text = Format::Str("{0}\r\n- S 등급 검, 활, 지팡이\r\n및 보석 4000개", text); break;
            default: break;
        }
    }
    ToolTip::Show(icon->gameObject(), text, ePosDirection::Auto, false);
}

void StoreCashItem::OnClick_Purchase() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    purchaseTitle = title ? title->text() : std::string();
    // The free first box skips the confirm box and DoProvide. The purchase is recorded before the
    // label is refreshed, so the label is drawn from the updated item, and then the opening window
    // is shown.
    if ((item->storeItemID == ID::RandomMaterialBoxB || item->storeItemID == ID::RandomMaterialBoxC) && item->purchaseCount == 0) {
        item->DoPurchase();
        UpdateCashLabel();
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::RandomMaterialBoxOpen, item, true);
        return;
    }
    // Nothing is handed over yet. The box reports to this row's OnResult, which calls DoProvide on
    // Confirm.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::PurchaseConfirm, item, true);
}

void StoreCashItem::OnClick_DailyJewel() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                        Locale::Text("24시간이 지나면 로그인 시 해당 아이템을 메일로 받을 수 있습니다."));
}

void StoreCashItem::OnClick_Help() { SoundManager::PlayButtonClick(); }

// Shows what a random box can contain. The cases pair with those of GetRandomItem, so a change to
// a box's draw should be carried over to the list shown here.
void StoreCashItem::OnClick_Help2() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    ItemData* items = ItemData::Instance();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    switch (item->realStoreItemID) {
        case R::RandomBoxSWeapon30:
            stack->Show(this, eMessageBoxType::RandomItemInfo, items->GetRandomWeaponListForCash(eItemQuality::S, false),
                        items->GetRandomWeaponListForCash(eItemQuality::S, true));
            break;
        case R::RandomBoxSArmor30:
            stack->Show(this, eMessageBoxType::RandomItemInfo, items->GetRandomArmorListForChash(eItemQuality::S, false),
                        items->GetRandomArmorListForChash(eItemQuality::S, true));
            break;
        case R::RandomBoxSAccessory30:
            stack->Show(this, eMessageBoxType::RandomItemInfo2, items->GetRandomAccessoryList(eItemQuality::S));
            break;
        case R::RandomScrollBox: {
            // Collects three consecutive ids beginning at first and leaves out those the catalogue
            // lacks. The three calls cover 10065 to 10073, the same range the scroll draw in
            // GetRandomItem can reach.
            auto group = [&](int first) {
                ItemData::List list;
                for (int id = first; id < first + 3; ++id)
                    if (ItemInfo::Ptr i = items->GetItem(static_cast<eItemID>(id))) list.push_back(i);
                return list;
            };
            stack->Show(this, eMessageBoxType::RandomItemInfo3, group(10065), group(10068), group(10071));
            break;
        }
        default: break;
    }
}

// Other boxes opened by this row also report here; their answers, and a cancelled purchase, are
// ignored.
void StoreCashItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType == eMessageBoxType::PurchaseConfirm && result == eMessageBoxResult::Confirm) DoProvide(true, true, true);
}

// Hands over the bound item and then records the purchase. With showToolTip the result is an empty
// text and the player sees a toast; without it the caller gets the item's title to report itself.
// showRandomBoxItm matters for random boxes alone and chooses between the opening window and a
// mail.
std::string StoreCashItem::DoProvide(bool needToForceSave, bool showToolTip, bool showRandomBoxItm) {
    if (!item) return {};
    UserData* user = DataManager::Instance()->userData.get();
    // The title as shown on the row becomes the mail subject. Without a label the item's own title
    // is used.
    const std::string rowTitle = title ? title->text() : item->GetItemTitle(false);
    switch (item->returnAsset) {
        case A::Jewel: {
            const int amount = item->GetReturnAmount();
            const std::string jewelTitle = item->GetCashJewelItemTitle();
            Util::SendMail(jewelTitle, Jewels(amount));
            // Must be read before item->DoPurchase() below records this purchase. At a count of 1
            // this is the second of the pair, so the same amount is mailed a second time; at 0 one
            // mail goes out.
            const bool bonus = item->purchaseCount % 2 == 1;
            if (bonus) Util::SendMail(Format::Str("{0}({1})", jewelTitle, Locale::Text("보너스")), Jewels(amount));
            SetCircles(true, bonus);
            engine::Ref<StoreCashItem> self(this);
            // Leaves the lit circles visible for a second before they are redrawn from the new
            // count. The Ref covers a row that is destroyed during the wait.
            Invoke("StoreCashItem.UpdateJewelCircle", 1.0f, [self] {
                if (StoreCashItem* r = self.get()) r->UpdateJewelCircle();
            });
            break;
        }
        case A::Item:
            if (item->returnAssetInfo) {
                const AssetInfoClass& info = *item->returnAssetInfo;
                Util::SendMail(rowTitle, ItemEntry(info.itemID, info.itemQuility, info.amount, 0));
            }
            break;
        case A::Speed3X:
        case A::GoldBuff: item->DoUse(true); break;
        case A::Package:
            if (item->storeItemID == ID::StarterPackage1 || item->storeItemID == ID::StarterPackage2) {
                const bool a = item->storeItemID == ID::StarterPackage1;
                const eItemQuality q = a ? eItemQuality::A : eItemQuality::S;
                const int level = a ? 5 : 10;
                Util::SendMail(rowTitle, {ItemEntry(eItemID::AssassinSword, q, 1, level), ItemEntry(eItemID::Bow, q, 1, level),
                                          ItemEntry(eItemID::Staff, q, 1, level)});
                Util::SendMail(rowTitle, Jewels(a ? 2000 : 8000));
            } else if (item->storeItemID == ID::MonthlyPackage) {
                const auto& p = item->packageItemList;
                // Splits the package into two mails, the first with up to three entries: five
                // entries go out as three and two. The min keeps the iterators within a package
                // shorter than three.
                std::vector<AssetInfoClass> first(p.begin(), p.begin() + std::min<size_t>(3, p.size()));
                std::vector<AssetInfoClass> second(p.begin() + std::min<size_t>(3, p.size()), p.end());
                Util::SendMail(rowTitle, first);
                Util::SendMail(rowTitle, second);
                // Stored before the redraw, since UpdateMonthlyItemInfo reads this date to lock
                // the button and start the countdown.
                EventGift::Instance()->GetGiftInfo().lastPurchaseDate = Util::Now();
                UpdateMonthlyItemInfo();
            } else if (item->storeItemID == ID::RandomMaterialBoxB || item->storeItemID == ID::RandomMaterialBoxC) {
                MessageBoxManager::Instance()->Show(this, eMessageBoxType::RandomMaterialBoxOpen, item, true);
            }
            break;
        case A::RandomBox: GetRandomItem(showRandomBoxItm); break;
        default: break;
    }
    // Comes after the goods are handed out, because the jewel bonus above depends on the count as
    // it was before this purchase.
    item->DoPurchase();
    // Ends here for callers that show their own message: the toast, the store refresh and the
    // forced save below do not run.
    if (!showToolTip) return item->GetItemTitle(true);
    const bool mailed = item->storeItemID == ID::StarterPackage1 || item->storeItemID == ID::StarterPackage2 ||
                        item->returnAsset == A::Item || item->returnAsset == A::Jewel;
    // Picks the wording, sent by mail or simply bought. The Korean texts serve as Locale keys, so
    // editing one breaks its translation lookup.
    const std::string_view format = mailed ? Locale::Key("{0}를 메일로 발송했습니다.") : Locale::Key("{0}를 구입했습니다.");
    Toast::Show(eToastType::NormalMessage, Format::Str(Locale::Text(format), item->GetItemTitle(true)), 0, 2.3f);
    StoreUI::UpdateCashItem();
    // Paid goods are kept at once, random boxes too: their result window saves only now and then.
    if (needToForceSave) DataManager::Instance()->ForceSaveData(false, false, false);
    (void)user;
    return {};
}

// Draws the content of a random box into retitem. With showResult the item goes to the opening
// window and no mail is sent from here; otherwise it is mailed directly.
void StoreCashItem::GetRandomItem(bool showResult) {
    if (!item) return;
    ItemData* items = ItemData::Instance();
    // Cleared first, so that a draw that finds nothing cannot hand out the item of the previous
    // box again.
    retitem.reset();
    switch (item->storeItemID) {
        case ID::RandomBoxSWeapon30:
        case ID::RandomBoxSArmor30: {
            const bool weapon = item->storeItemID == ID::RandomBoxSWeapon30;
            const int r = engine::Random::Range(0, 100);
            // Values 0 to 95 draw from the raid items; the few above take an S-quality weapon or
            // armor from the general draw.
            if (r <= 95)
                retitem = items->GetRandomRaidItem(weapon ? eEquipmentCategoryType::Weapon : eEquipmentCategoryType::Armor,
                                                   eEquipmentType::None);
            else
                retitem = weapon ? items->GetRandomWeapon(eItemQuality::S, true) : items->GetRandomArmor(eItemQuality::S, true);
            if (retitem) retitem->reinforceLevel = 30;
            break;
        }
        case ID::RandomBoxSAccessory30:
            retitem = items->GetRandomAccessory(eItemQuality::S);
            if (retitem) retitem->reinforceLevel = 50;
            break;
        case ID::RandomScrollBox: {
            const int a = engine::Random::Range(0, 100);
            const int b = engine::Random::Range(0, 100);
            // Two independent rolls choose the scroll. The first picks one of three kinds in
            // nearly equal parts; the second picks the grade, with 0 to 14 for the highest, 15 to
            // 49 for the middle and the rest for the lowest. Rolls of 40 and 20 give kind 1 and
            // grade 1, so the id is 10065 + 3 + 1 = 10069.
            const int kind = a <= 32 ? 0 : a <= 65 ? 1 : 2;
            const int grade = b < 15 ? 2 : b < 50 ? 1 : 0;
            retitem = items->GetItem(static_cast<eItemID>(10065 + grade * 3 + kind));
            break;
        }
        default: break;
    }
    if (!retitem) return;  // an empty loot table: no item, no window
    if (showResult) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::RandomBoxOpen, retitem);
        return;
    }
    AssetInfoClass entry = ItemEntry(retitem->itemID, retitem->itemQuality, 1, retitem->reinforceLevel);
    // The seeds and the special ability go along with the id, so the mailed entry describes this
    // very draw and not just an item of the same kind.
    entry.randomSeed = retitem->randomSeed;
    entry.randomSeed2 = retitem->randomSeed2;
    entry.itemSpecialAbility = retitem->itemSpecialAbility;
    Util::SendMail(retitem->GetItemName(false), entry);
}
