/*
 * Lists what a random offer can contain, in one, two or three groups with their chances. The three
 * Show methods differ only in the groups, percentages and row style they hand to Open, which
 * stores them, sets the texts and schedules AddItem. AddItem then creates one row per item, and
 * each row fills itself in Init. Nothing is rolled here: the percentages are display text.
 */
#include "store/ui/RandomItemInfo.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "ui/MessageBoxManager.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;
using ItemList = std::vector<ItemInfo::Ptr>;

namespace {

// The name is captured as a bare pointer and used again whenever a row is built, so it has to
// outlive this call. RandomItemInfo and RandomItemInfo2 share one row template; whichever
// registers second returns at the check.
void RegisterRow(const char* name) {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [name](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, name);
        auto* row = go->AddComponent<RandomItemInfoItem>();
        engine::Ref<RandomItemInfoItem> self(row);
        widgets::Button* icon = P::Button(go, "Icon", [self] {
            if (RandomItemInfoItem* r = self.get()) r->OnClick_Info();
        });
        row->icon = icon->gameObject()->GetComponent<widgets::Sprite>();
        row->reinforce = P::Label(go, "Reinforce");
        row->title = P::Label(go, "Title");
        row->count = P::Label(go, "Count");
        return go;
    });
}

// The group count must match the number of lists that the window's Show passes, because Open and
// AddItem index lists up to that number: 2 for RandomItemInfo, 1 for RandomItemInfo2, 3 for
// RandomItemInfo3.
template <class W>
void RegisterWindow(const char* name, int groups) {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + name;
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [name, groups](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, name);
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<W>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        for (int i = 0; i < groups; ++i) {
            w->lists[i] = P::MakeList(body, "List" + std::to_string(i + 1), 1);
            w->dropRate[i] = P::Label(body, "DropRate" + std::to_string(i + 1));
        }
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

}  // namespace

// Fills the row and, for long rows, changes the item it was given, which is why AddItem passes a
// copy. Short rows keep the item's own level and count and show neither.
void RandomItemInfoItem::Init(ItemInfo::Ptr shown, bool shortRow) {
    item = std::move(shown);
    if (!item) return;
    if (!shortRow) {
        // Set before the labels and the name are read and kept on the item, so the tooltip opened
        // from this row gets the +30 item too.
        item->reinforceLevel = 30;  // the list shows every item at +30
        item->count = 1;
        P::SetText(reinforce, Format::Str("+{0}", item->reinforceLevel));
        P::SetText(count, Format::Str("{0}{1}", item->count, Locale::Text("개")));
    }
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = Util::GetAtlas(item->GetAtlas());
        s->SetSpriteName(item->GetSprite());
    }
    P::SetText(title, item->GetItemNameBBCode(shortRow));
}

void RandomItemInfoItem::OnClick_Info() {
    SoundManager::PlayButtonClick();
    // A row whose Init received null has no item, and its icon then does nothing.
    if (item && icon) ToolTip::Show(item, icon->gameObject(), ePosDirection::Auto);
}

// Takes the groups by value so that they can be moved into the window and outlive the caller until
// the delayed AddItem runs. At most MAX_GROUPS of them are kept.
void RandomItemInfoBase::Open(std::vector<ItemList> given, const std::vector<int>& chances, bool shortRows, float clipY) {
    shortRows_ = shortRows;
    clipY_ = clipY;
    used_ = static_cast<int>(given.size());
    // Groups past the given number are emptied, so nothing from an earlier opening stays behind.
    for (int i = 0; i < MAX_GROUPS; ++i) groups[i] = i < used_ ? std::move(given[i]) : ItemList{};
    for (int i = 0; i < used_; ++i) {
        lists[i].SetDepthAbove(gameObject());
        lists[i].Clear();
        // With fewer chances than groups the remaining labels are left alone; RandomItemInfo2
        // passes none. A chance of 90 is shown as 90%.
        if (i < static_cast<int>(chances.size())) P::SetText(dropRate[i], Format::Str(Locale::Text("{0}% 확률"), chances[i]));
    }
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("랜덤 아이템 목록"));
    }
    P::SetText(info, Locale::Text("구입 시 다음 아이템들 중 한 개를 랜덤 확률로 얻을 수 있습니다."));
    // Reopening before the delay has passed must not run AddItem twice, or every row would appear
    // double.
    CancelInvoke();
    engine::Ref<RandomItemInfoBase> self(this);
    Invoke("RandomItemInfo.AddItem", ROWS_DELAY, [self] {
        if (RandomItemInfoBase* w = self.get()) w->AddItem();
    });
}

void RandomItemInfoBase::AddItem() {
    const char* row = shortRows_ ? RandomItemInfoItem::SHORT_TEMPLATE_NAME : RandomItemInfoItem::TEMPLATE_NAME;
    for (int i = 0; i < used_; ++i) {
        for (const ItemInfo::Ptr& item : groups[i]) {
            engine::GameObject* go = P::MakeRow(lists[i], row);
            RandomItemInfoItem* r = go ? go->GetComponent<RandomItemInfoItem>() : nullptr;
            if (!r) continue;
            go->transform().SetLocalScale({1, 1, 1});
            go->transform().SetLocalPosition({0, 0, 0});
            // Init sets level 30 and count 1, so it works on a copy and the caller's items keep
            // their values. A null entry is passed on as null, and its row stays unfilled.
            r->Init(item ? item->ShallowCopy(true) : item, shortRows_);
        }
        // The view is reset after the group's rows exist, with the vertical clip offset chosen by
        // the window.
        lists[i].ResetView({0, 0, 0}, {0, clipY_});
    }
}

// The chances belong to the lists by position: list1 is shown with 90%, list2 with 10%.
void RandomItemInfo::Show(const ItemList& list1, const ItemList& list2) { Open({list1, list2}, {90, 10}, false, 23.5f); }

// A single group needs no percentage, so the chance list is empty.
void RandomItemInfo2::Show(const ItemList& list) { Open({list}, {}, false, -87.0f); }

void RandomItemInfo3::Show(const ItemList& list1, const ItemList& list2, const ItemList& list3) {
    // The shares add up to 100 in list order, and true selects the short rows, matching the
    // template registered below.
    Open({list1, list2, list3}, {50, 35, 15}, true, 23.5f);
}

void RandomItemInfo::RegisterTemplate() {
    RegisterRow(RandomItemInfoItem::TEMPLATE_NAME);
    RegisterWindow<RandomItemInfo>("RandomItemInfo", 2);
}

void RandomItemInfo2::RegisterTemplate() {
    RegisterRow(RandomItemInfoItem::TEMPLATE_NAME);
    RegisterWindow<RandomItemInfo2>("RandomItemInfo2", 1);
}

void RandomItemInfo3::RegisterTemplate() {
    // This must be the short row, since AddItem asks for that template when shortRows_ is set.
    RegisterRow(RandomItemInfoItem::SHORT_TEMPLATE_NAME);
    RegisterWindow<RandomItemInfo3>("RandomItemInfo3", 3);
}
