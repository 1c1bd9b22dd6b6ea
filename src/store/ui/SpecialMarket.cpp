/*
 * Builds the special market window in code, fills it with the offers still for sale and shows the
 * time left until they change. RegisterTemplate registers a builder for the window and, through
 * RegisterRow, one for its rows; these make the parts, their places and the click handlers but
 * load no data. Show sets the texts and empties the list, and after ROWS_DELAY AddItem binds rows
 * to the offers. A bought row hides itself and calls ResetGrid. The window keeps no copy of the
 * market: Market looks it up in the player's data at each use.
 */
#include "store/ui/SpecialMarket.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/RemainTimeInfo.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "core/UtilTime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "store/SpecialMarketData.h"
#include "store/ui/SpecialMarketItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {

// Points into the player's data and owns nothing. It is null while there is no user data, so
// callers test it, and the window then looks the same as one with no offers.
SpecialMarketData* Market() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->specialMarketData : nullptr;
}

// The click handlers hold an engine::Ref to the row and test it at the click, so a handler that
// outlives its row does nothing.
void RegisterRow() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, SpecialMarket::ROW_TEMPLATE);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, SpecialMarket::ROW_TEMPLATE);
        auto* row = go->AddComponent<SpecialMarketItem>();
        engine::Ref<SpecialMarketItem> self(row);
        row->iconButton = P::Button(go, "Icon", [self] {
            if (SpecialMarketItem* r = self.get()) r->OnClick_Item();
        });
        // The icon is the sprite on the button's own object, not a child, so the picture and its
        // touch area are placed together.
        row->icon = row->iconButton->gameObject()->GetComponent<widgets::Sprite>();
        row->title = P::Label(go, "Title");
        row->button = P::Button(go, "Button", [self] {
            if (SpecialMarketItem* r = self.get()) r->OnClick_Purchase();
        });
        // The price parts hang under the buy button, so the places given to them below are
        // relative to the button and not to the row.
        row->assetIcon = P::Sprite(row->button->gameObject(), "AssetIcon");
        row->assetAmount = P::Label(row->button->gameObject(), "AssetAmount");
        row->cashAmount = P::Label(row->button->gameObject(), "CashAmount");
        row->ribon = P::Sprite(go, "Ribon");
        row->ribonText = P::Label(row->ribon->gameObject(), "RibonText");
        // The icon at the left with its ribbon over its corner, the title beside it, the buy button at the right.
        namespace L = widgets::Layout;
        L::Place(row->iconButton->gameObject(), {-270, 0}, {100, 100});
        L::Place(row->ribon->gameObject(), {-300, 35}, {60, 30});
        L::Place(row->title->gameObject(), {-20, 0}, {340, 80});
        L::Place(row->button->gameObject(), {240, 0}, {180, 64});
        L::Place(row->assetIcon->gameObject(), {-55, 0}, {40, 40});
        L::Place(row->assetAmount->gameObject(), {20, 0}, {110, 36});
        // The cash price overlaps the place of the currency icon and amount. That works because
        // SpecialMarketItem::Init shows either the one or the other two.
        L::Place(row->cashAmount->gameObject(), {0, 0}, {160, 36});
        return go;
    });
}

}  // namespace

void SpecialMarket::RegisterTemplate() {
    // Comes before the early return below, so the row template gets registered even when the
    // window's template already exists.
    RegisterRow();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SpecialMarket";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SpecialMarket");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SpecialMarket>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->emptyLabel = P::Label(body, "Empty");
        w->remainTime = P::Label(body, "RemainTime");
        w->list = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The title and the time to the next change at the top, the offers, the daily change note at the bottom.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 560}, {400, 60});
        L::Place(w->remainTime->gameObject(), {0, 490}, {600, 40});
        L::Place(w->emptyLabel->gameObject(), {0, 0}, {600, 60});
        L::Place(w->info->gameObject(), {0, -500}, {600, 40});
        // The two points are the same as in ResetView; change them together, or the list moves
        // when AddItem resets its view.
        P::PlaceList(w->list, {0, 237.1394f}, {0, -260.6f}, 450, -460, {680, 140});
        return go;
    });
}

// Can be called again on an open window: rows, list and the pending call are dropped before new
// rows are asked for. CheckReset runs first, so that the empty label and the later rows are based
// on the market after its reset check.
void SpecialMarket::Show() {
    SpecialMarketData* market = Market();
    if (market) market->CheckReset();
    list.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("특가 세일 마켓"));
    }
    P::SetText(info, Locale::Text("* 매일 판매 물품이 변경됩니다."));
    P::SetText(emptyLabel, Locale::Text("구매할 아이템이 없습니다."));
    if (widgets::Label* l = emptyLabel.get()) l->gameObject()->SetActive(!market || market->GetMarketItemList().empty());
    list.Clear();
    rows.clear();
    // A second Show within 0.1 s would otherwise leave two AddItem calls waiting. AddItem clears
    // rows but not the list, so the offers would appear twice.
    CancelInvoke();
    engine::Ref<SpecialMarket> self(this);
    Invoke("SpecialMarket.AddItem", ROWS_DELAY, [self] {
        if (SpecialMarket* w = self.get()) w->AddItem();
    });
    UpdateTimeInfo();
}

// The wait is counted in frames, not seconds: 60 frames are about 1 s at 60 frames per second and
// 2 s at 30. The time left is worked out from the clock at each refresh, so an uneven rate adds no
// error.
void SpecialMarket::FixedUpdate() {
    if (engine::Time::frameCount() % COUNTDOWN_FRAMES == 0) UpdateTimeInfo();
}

void SpecialMarket::UpdateTimeInfo() {
    const int64_t left = Util::GetDiffSec(Util::NowOnTime(1), Util::Now());
    const RemainTimeInfo t = Util::GetRemainTimeInfo(left);
    const std::string prefix = Locale::Text("새로 고침 남은 시간");
    std::string text;
    // The day is tested too, because exactly one day left has hour 0. Days are folded into hours:
    // day 1, hour 2, minute 5 shows 26 hours and 5 minutes. Below one hour the minutes stand
    // alone, so 5 minutes 30 seconds shows 5, and seconds appear in the last minute.
    if (t.hour >= 1 || t.day >= 1)
        text = Format::Str("{0}: {1}{2} {3}{4}", prefix, t.hour + 24 * t.day, Locale::Text("시"), t.min, Locale::Text("분"));
    else if (t.min >= 1)
        text = Format::Str("{0}: {1}{2}", prefix, t.min, Locale::Text("분"));
    else
        text = Format::Str("{0}: {1}{2}", prefix, t.sec, Locale::Text("초"));
    P::SetText(remainTime, text);
}

// Expects the list to be empty, as Show leaves it. A row that cannot be made is skipped and the
// others still appear; the view is reset even when there is no market.
void SpecialMarket::AddItem() {
    rows.clear();
    if (SpecialMarketData* market = Market()) {
        const std::vector<SpecialMarketInfo*> offers = market->GetMarketItemList();
        for (SpecialMarketInfo* offer : offers) {
            engine::GameObject* go = P::MakeRow(list, ROW_TEMPLATE);
            SpecialMarketItem* row = go ? go->GetComponent<SpecialMarketItem>() : nullptr;
            if (!row) continue;
            go->transform().SetLocalScale({1, 1, 1});
            go->transform().SetLocalPosition({0, 0, 0});
            row->Init(this, offer);
            rows.emplace_back(row);
        }
    }
    ResetView();
}

void SpecialMarket::ResetView() { list.ResetView({0, 237.1394f, 0}, {0, -260.6f}); }

// Called by a row after its purchase, once it has hidden itself. The rows are not rebuilt: the
// hidden one stays in the list until the next Show. The offers are read again so that the empty
// label can appear after the last sale.
void SpecialMarket::ResetGrid() {
    if (widgets::Grid* g = list.grid.get()) g->Reposition();
    SpecialMarketData* market = Market();
    if (widgets::Label* l = emptyLabel.get()) l->gameObject()->SetActive(!market || market->GetMarketItemList().empty());
}
