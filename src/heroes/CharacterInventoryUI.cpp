/*
 * Runs the equipment window: opening and closing it, choosing the hero shown, and the actions on
 * that hero's items. A tap in the hero list enters through SetCharacterInventory; the arrows,
 * swipes and set buttons go through SetCharacterItem, which also moves the list's selection and
 * brings an open detail popup up to date. The methods share selectedHero, which may be null, and
 * the static show flag, which is kept even when no window exists. Show pauses the game and DoHide
 * resumes it, so the two must stay paired. Message boxes report back to OnResult.
 */
#include "heroes/CharacterInventoryUI.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Time.h"
#include "heroes/AutoEquipItem.h"
#include "heroes/CharacterInfoItem.h"
#include "heroes/CharacterInventoryList.h"
#include "heroes/HeroInfoUI.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/InventoryUI.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/SelectItemInfo.h"
#include "player/DataManager.h"
#include "player/UserCharacterData.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {

constexpr int GUIDE_ARROW_DEPTH = 300;

UserData* User() { return DataManager::Instance()->userData.get(); }

// The detail popup over the bag, when it shows.
DetailItemInfo* OpenDetail() {
    if (!InventoryUI::IsShowDetailItemInfo()) return nullptr;
    InventoryUI* bag = InventoryUI::Instance();
    return bag ? bag->detailItemInfo.get() : nullptr;
}

}  // namespace

namespace {
// The hero list's own panel gets this depth plus one, so that it stays above the window.
constexpr int kDepthOverBag = 10;
}  // namespace

CharacterInventoryUI* CharacterInventoryUI::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "CharacterInventoryUI");
    // Awake publishes the window in live_, so the object stays inactive until every reference is
    // set. Activated earlier, it could be reached through Live() half built.
    go->SetActive(false);  // references first, then Awake
    auto* w = go->AddComponent<CharacterInventoryUI>();
    engine::Ref<CharacterInventoryUI> self(w);
    // Makes each button handler from a member function and a Ref, so a tap that arrives after the
    // window is gone is ignored.
    auto tap = [self](void (CharacterInventoryUI::*handler)()) {
        return [self, handler] {
            if (CharacterInventoryUI* s = self.get()) (s->*handler)();
        };
    };
    engine::GameObject* win = P::Object(go, "Window");
    win->SetActive(false);
    // Drawn and touched over the bag panel it opens from, its hero list's own panel above it too.
    go->AddComponent<widgets::Panel>()->depth = kDepthOverBag;
    w->window = win;
    w->title = P::Label(win, "Title");
    w->prev = P::Button(win, "Prev", tap(&CharacterInventoryUI::OnClick_Prev));
    w->next = P::Button(win, "Next", tap(&CharacterInventoryUI::OnClick_Next));
    w->autoEquip = P::Button(win, "AutoEquip", tap(&CharacterInventoryUI::OnClick_AutoEquip));
    w->autoEquipFrame = w->autoEquip->gameObject();
    w->autoEquipLabel = P::Label(w->autoEquip->gameObject(), "Label");
    widgets::Button* all = P::Button(win, "AllUnEquip", tap(&CharacterInventoryUI::OnClick_AllUnEquip));
    w->allUnEquipLabel = P::Label(all->gameObject(), "Label");
    w->deleteButton = P::Button(win, "Delete", tap(&CharacterInventoryUI::OnClick_Delete));
    w->deleteLabel = P::Label(w->deleteButton->gameObject(), "Label");
    // The order matters: UpdateSlotButton compares a button's index with the active set, and Slot1
    // must be index 0 to match SetActiveSet(0).
    w->slotFrame.emplace_back(P::Button(win, "Slot1", tap(&CharacterInventoryUI::OnClick_Slot1)));
    w->slotFrame.emplace_back(P::Button(win, "Slot2", tap(&CharacterInventoryUI::OnClick_Slot2)));
    P::Button(win, "Close", tap(&CharacterInventoryUI::OnClick_Hide));
    engine::GameObject* sums = P::Object(win, "ItemLevelContainer");
    w->itemLevelContainer = sums;
    w->currentReinforceLevel =
        P::Label(P::Button(sums, "Current", tap(&CharacterInventoryUI::OnClick_CurrentReinforceLevel))->gameObject(), "Label");
    w->totalReinforceLevel =
        P::Label(P::Button(sums, "Total", tap(&CharacterInventoryUI::OnClick_TotalReinforceLevel))->gameObject(), "Label");
    w->characterInfoItem = CharacterInfoItem::Create(win);
    w->characterInventoryList = CharacterInventoryList::Create(win);
    if (widgets::Panel* list = w->characterInventoryList->list.panel.get()) list->depth = kDepthOverBag + 1;
    // Over the whole screen: the hero's card in the top half with the previous and next buttons at its sides,
    // the set, sum and action buttons under it and the hero list along the bottom.
    namespace L = widgets::Layout;
    L::Place(w->title->gameObject(), {0, 560}, {400, 60});
    L::Place(win->FindChild("Close"), {300, 560}, {80, 80});
    L::Place(w->prev->gameObject(), {-320, 300}, {60, 100});
    L::Place(w->next->gameObject(), {320, 300}, {60, 100});
    L::Place(w->slotFrame[0]->gameObject(), {-100, -20}, {160, 56});
    L::Place(w->slotFrame[1]->gameObject(), {100, -20}, {160, 56});
    L::Place(sums->FindChild("Current"), {-100, -90}, {160, 50});
    L::Place(sums->FindChild("Total"), {100, -90}, {160, 50});
    L::Place(w->autoEquip->gameObject(), {-230, -170}, {200, 60});
    L::Place(all->gameObject(), {0, -170}, {200, 60});
    L::Place(w->deleteButton->gameObject(), {230, -170}, {200, 60});
    go->SetActive(true);
    return w;
}

void CharacterInventoryUI::Awake() { live_ = this; }

CharacterInventoryUI* CharacterInventoryUI::Live() { return live_.get(); }

CharacterInfoItem* CharacterInventoryUI::GetCharacterInfoItem() {
    CharacterInventoryUI* w = live_.get();
    return w ? w->characterInfoItem.get() : nullptr;
}

void CharacterInventoryUI::Init() {
    // Handlers are added to a shared list and are not taken out here. Without the flag, a second
    // Init would make each swipe turn two heroes instead of one.
    if (swipesSubscribed_) return;
    swipesSubscribed_ = true;
    DeviceManager::wipeEvent.push_back([](eSwipeDirection direction) {
        // The window is looked up at the moment of the swipe, not captured, so the one
        // subscription also serves a window created later.
        if (CharacterInventoryUI* w = live_.get()) w->DeviceManager_wipeEvent(direction);
    });
}

void CharacterInventoryUI::ShowOrHide() {
    // The guide arrow is put away at once on this tap; Show brings it back on the auto-equip
    // button after its delay.
    if (MissionManager::GetCurrentMissionID() == eMissionID::AutoEquipItem) SelectArrow::DoHide();
    CharacterInventoryUI* w = live_.get();
    if (!w) {
        show = !show;  // a scene without the window keeps only the flag
        return;
    }
    if (show)
        w->DoHide();
    else
        w->Show();
}

void CharacterInventoryUI::Hide() {
    if (CharacterInventoryUI* w = live_.get())
        w->DoHide();
    else
        show = false;
}

void CharacterInventoryUI::BattleUpdate() {
    CharacterInventoryUI* w = live_.get();
    // The work below walks the bag, so it is done only on frame counts divisible by 60: on 120 and
    // 180, for example, but not on 150.
    if (!w || !P::IsActive(w->window) || engine::Time::frameCount() % 60 != 0) return;
    w->UpdateAutoEquipButton();
    if (InReinforceSumGroup()) w->UpdateReinforceLevelInfo();
}

bool CharacterInventoryUI::IsExistAutoEquipItem(UserCharacterInfo& hero) {
    return InventoryManager::Instance()->ExistAutoEquipItem(hero);
}

bool CharacterInventoryUI::CanEquipItem(const ItemInfo& item) {
    return selectedHero && selectedHero->CanEquipmentItem(item);
}

void CharacterInventoryUI::UpdateAutoEquipButtonIfShown() {
    // Called from CharacterInfoItem::UpdateInfo, which also runs for panels outside this window,
    // hence both the live and the show test.
    if (CharacterInventoryUI* w = live_.get(); w && show) w->UpdateAutoEquipButton();
}

bool CharacterInventoryUI::InReinforceSumGroup() {
    const int group = DataManager::GetServerGroup();
    return group == 3 || group == 4;
}

// ---- opening and closing

void CharacterInventoryUI::Show() {
    GameManager::Instance()->pause = true;
    show = true;
    P::SetActive(window, true);
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("캐릭터 정보"));
    P::SetText(autoEquipLabel, Locale::Text("자동 장착"));
    P::SetText(allUnEquipLabel, Locale::Text("장착 해제"));
    P::SetText(deleteLabel, Locale::Text("삭제"));
    // No hero is loaded yet. The button stays off until the list selects its first hero and
    // SetCharacterInventory calls UpdateButton.
    P::SetEnabled(prev, false);
    DeviceManager::SetShowFPS();
    const bool sums = InReinforceSumGroup();
    P::SetActive(itemLevelContainer, sums);
    // The title gives way to the reinforce sums: exactly one of the two is active.
    if (widgets::Label* t = title.get()) t->gameObject()->SetActive(!sums);
    // The hero list comes 0.1 s later and loads its first hero.
    if (CharacterInventoryList* list = characterInventoryList.get()) list->Show();
    engine::Ref<CharacterInventoryUI> self(this);
    Invoke("ShowAutoEquipArrow", 0.5f, [self] {
        if (CharacterInventoryUI* s = self.get()) s->ShowAutoEquipArrow();
    });
}

void CharacterInventoryUI::DoHide() {
    // When the window is already closed, only the flag is put right. Going on would clear a pause
    // that something else may have set.
    if (!P::IsActive(window)) {
        show = false;
        return;
    }
    GameManager::Instance()->pause = false;
    show = false;
    P::SetActive(window, false);
    // Cancels the arrow call scheduled by Show, which would otherwise point at the button of a
    // window closed within half a second.
    CancelInvoke();
    if (CharacterInventoryList* list = characterInventoryList.get()) list->Hide();
    DeviceManager::SetShowFPS();
    if (InventoryUI* bag = InventoryUI::Instance()) bag->ShowQuestArrow();
    InventoryUI::CheckExistNewEquip();
}

void CharacterInventoryUI::OnClick_Hide() {
    // The close button also forgets the hero. ShowOrHide and Hide go straight to DoHide and keep
    // the choice.
    selectedHero = nullptr;
    SoundManager::PlayButtonClick();
    DoHide();
}

// ---- the hero shown

void CharacterInventoryUI::SetCharacterInventory(UserCharacterInfo* hero) {
    if (CharacterInfoItem* panel = characterInfoItem.get()) panel->SetHero(hero, true, eUserInfoType::Normal);
    selectedHero = hero;
    // SetHero has already refreshed this button through UpdateInfo, but for the previous
    // selectedHero. It has to be worked out again now that the new one is stored.
    UpdateAutoEquipButton();
    UpdateButton();
    UpdateSlotButton();
    UpdateReinforceLevelInfo();
    UserData* user = User();
    // OnClick_Delete does not check for a placed hero itself; this disabled button is what keeps
    // one from being deleted.
    P::SetEnabled(deleteButton, hero && user && !user->userCharacterData.IsAllocatedHero(hero));
}

void CharacterInventoryUI::SetCharacterItem(UserCharacterInfo* hero) {
    SetCharacterInventory(hero);
    // This marks the row with SetSelect(false), so the list does not load the hero a second time.
    if (CharacterInventoryList* list = characterInventoryList.get()) list->SetSelectHero(hero);
    if (DetailItemInfo* detail = OpenDetail(); detail && detail->GetItem()) {
        // A worn item in the popup belongs to what was shown before, so the popup closes. A bag
        // item stays open and is redrawn, as the new hero may stand differently to it.
        if (detail->GetItem()->equipped) {
            detail->Hide();
            InventoryUI::Instance()->JustShow(true);
        } else {
            detail->UpdateInfo();
        }
    }
    UpdateButton();
    UpdateSlotButton();
}

std::vector<UserCharacterInfo*> CharacterInventoryUI::GetHeroListForScroll() const {
    UserData* user = User();
    if (!user) return {};
    auto list = user->userCharacterData.GetAllPurchasedCharacterListForCharacterInventory(true, false);
    // While the player takes part in the island, heroes placed there are passed over by the arrows
    // and swipes, although the hero list still has rows for them.
    if (user->IsParticipantIslandNow())
        std::erase_if(list, [](const UserCharacterInfo* h) { return h->islandPosition != eUnitPosition::None; });
    return list;
}

UserCharacterInfo* CharacterInventoryUI::GetPrevHero() const {
    const auto list = GetHeroListForScroll();
    auto it = std::find(list.begin(), list.end(), selectedHero);
    // With A, B, C in the list and B selected, this gives A; with A selected it gives null. A
    // selected hero who is not in the list has no neighbours either, so both arrows go off.
    return it == list.end() || it == list.begin() ? nullptr : *(it - 1);
}

UserCharacterInfo* CharacterInventoryUI::GetNextHero() const {
    const auto list = GetHeroListForScroll();
    auto it = std::find(list.begin(), list.end(), selectedHero);
    return it == list.end() || it + 1 == list.end() ? nullptr : *(it + 1);
}

void CharacterInventoryUI::UpdateButton() {
    P::SetEnabled(prev, GetPrevHero() != nullptr);
    P::SetEnabled(next, GetNextHero() != nullptr);
}

void CharacterInventoryUI::SetPrev() {
    // Tested here and not only in the swipe handler, because taps on the arrow buttons come this
    // way too.
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (UserCharacterInfo* h = GetPrevHero()) SetCharacterItem(h);
}

void CharacterInventoryUI::SetNext() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (UserCharacterInfo* h = GetNextHero()) SetCharacterItem(h);
}

void CharacterInventoryUI::OnClick_Prev() {
    SoundManager::PlayButtonClick();
    SetPrev();
}

void CharacterInventoryUI::OnClick_Next() {
    SoundManager::PlayButtonClick();
    SetNext();
}

void CharacterInventoryUI::DeviceManager_wipeEvent(eSwipeDirection direction) {
    // A swipe on the hero list scrolls the list and must not change the hero as well, so it ends
    // here. The same holds while a message box is open or the window is hidden.
    if (!GameManager::inited || MessageBoxManager::Instance()->IsActiveMessageBox() || !show || IsPosInBox()) return;
    // Swipes obey the same enabled state as the arrow buttons, which UpdateButton sets from the
    // neighbours found.
    if (direction == eSwipeDirection::Right && prev && next && next->isEnabled()) SetNext();
    if (direction == eSwipeDirection::Left && prev && prev->isEnabled()) SetPrev();
}

bool CharacterInventoryUI::IsPosInBox() const {
    CharacterInventoryList* list = characterInventoryList.get();
    return !list || list->IsPosInBox();
}

// ---- equipment sets

void CharacterInventoryUI::SetActiveSet(int index) {
    SoundManager::PlayButtonClick();
    if (!selectedHero) return;
    selectedHero->SetActiveSlotIndex(index);
    // The slot widgets are built when the hero is loaded, so switching sets needs a full reload to
    // show the other set's items.
    SetCharacterItem(selectedHero);
}

void CharacterInventoryUI::OnClick_Slot1() { SetActiveSet(0); }
void CharacterInventoryUI::OnClick_Slot2() { SetActiveSet(1); }

void CharacterInventoryUI::UpdateSlotButton() {
    const int active = selectedHero ? selectedHero->GetActiveSlotIndex() : 0;
    for (size_t i = 0; i < slotFrame.size(); ++i) {
        widgets::Button* b = slotFrame[i].get();
        if (!b) continue;
        // The set in use wears "button_off": with set 0 active, Slot1 gets "button_off" and Slot2
        // "button_on".
        const char* sprite = static_cast<int>(i) == active ? "button_off" : "button_on";
        if (auto* s = b->gameObject()->GetComponent<widgets::Sprite>()) s->SetSpriteName(sprite);
        // The button's own normal sprite changes along with the drawn one, so that a return to its
        // normal state does not bring the old look back.
        b->normalSprite = sprite;
    }
}

// ---- auto-equip, unequip all, delete

void CharacterInventoryUI::UpdateAutoEquipButton() {
    // Without a hero the button keeps its last state; it is not switched off.
    if (!selectedHero) return;
    P::SetEnabled(autoEquip, InventoryManager::Instance()->ExistAutoEquipItem(*selectedHero));
}

void CharacterInventoryUI::OnClick_AutoEquip() {
    SoundManager::PlayButtonClick();
    if (DetailItemInfo* detail = OpenDetail()) {
        detail->Hide();
        InventoryUI::Instance()->JustShow(false);
    }
    if (!selectedHero) return;
    const std::vector<SelectItemInfo> list = InventoryManager::Instance()->GetEquipAbleItemInfoList(*selectedHero);
    // No window opens when there is nothing to propose. The button can still be on in that case,
    // since its state is refreshed at intervals.
    if (!list.empty()) MessageBoxManager::Instance()->Show(this, K::AutoEquipItem, list);
}

void CharacterInventoryUI::OnClick_AllUnEquip() {
    SoundManager::PlayButtonClick();
    if (DetailItemInfo* detail = OpenDetail()) {
        detail->Hide();
        InventoryUI::Instance()->JustShow(false);
    }
    CharacterInfoItem* panel = characterInfoItem.get();
    if (!selectedHero || !panel) return;
    InventoryManager* bag = InventoryManager::Instance();
    for (int s = 0; s < CharacterInfoItem::SLOT_COUNT; ++s) {
        // Counted anew for each slot, because every item taken off can use up a cell. With 3 free
        // cells and 5 worn items, three come off and the toast ends the loop.
        if (bag->GetEmptySlotCount() == 0) {
            Toast::Show(eToastType::NormalMessage, eToastMessage::FullInventory, 2.3f);
            break;
        }
        ItemInfo::Ptr worn = selectedHero->GetItem(static_cast<eEquipSlotType>(s));
        // An empty slot is passed over first, since RemoveItem also returns false for null and
        // that would be reported as a full bag.
        if (worn && !panel->RemoveItem(worn, true)) {
            Toast::Show(eToastType::NormalMessage, eToastMessage::FullInventory, 2.3f);
            break;
        }
    }
    // The loop ends with break and not return, so the marks are also refreshed when just part of
    // the items came off.
    if (CharacterInventoryList* list = characterInventoryList.get()) list->UpdateNewIcon();
}

void CharacterInventoryUI::OnClick_Delete() {
    SoundManager::PlayButtonClick();
    if (!selectedHero) return;
    // Both equipment sets must be bare, not only the active one. The message counts from 1 like
    // the buttons, so items in set index 1 name slot 2.
    for (int set = 0; set < 2; ++set) {
        const auto& items = set == 0 ? selectedHero->liveItemList : selectedHero->liveItemList2;
        const bool wears = std::any_of(items.begin(), items.end(), [](const auto& i) { return i != nullptr; });
        if (wears) {
            Toast::Show(eToastType::CenterMessage,
                        Format::Str(Locale::Text("먼저 {0}번 장비 슬롯에 장착한 장비를 모두 장착 해제해주세요."), set + 1), 0, 2.3f);
            return;
        }
    }
    MessageBoxManager::Instance()->Show(this, K::SimpleConfirm,
                                        Locale::Text("캐릭터를 삭제하면 다시 구입해야합니다.\r\n그래도 삭제하시겠습니까?"));
}

void CharacterInventoryUI::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    // Only the delete question is asked as SimpleConfirm with this window as receiver. Another
    // question of that type would delete the hero on Confirm, so it would need its own way to be
    // told apart.
    if (messageBoxType == K::SimpleConfirm) {
        if (result != eMessageBoxResult::Confirm || !selectedHero) return;
        UserCharacterInfo* hero = selectedHero;
        // Deleting keeps the hero's record: it loses its purchased flag, all four positions and
        // its level.
        hero->purchased = false;
        hero->allPosition = hero->stagePosition = hero->pvpPosition = hero->islandPosition = eUnitPosition::None;
        hero->ResetLevel();
        // Cleared before closing, so that later refreshes, arrows and swipes do not work on the
        // deleted hero.
        selectedHero = nullptr;
        DoHide();
        // The hero list outside is rebuilt last, when the record already counts as not purchased.
        if (HeroInfoUI* info = HeroInfoUI::Live()) info->UpdateHeroList();
        return;
    }
    if (messageBoxType == K::AutoEquipItem) {
        // Confirm means the worn set and the bag may have changed, so the button and the marks of
        // all rows are worked out again. Any other answer puts the guide arrow back, as the
        // mission step is still open.
        if (result == eMessageBoxResult::Confirm) {
            UpdateAutoEquipButton();
            if (CharacterInventoryList* list = characterInventoryList.get()) list->UpdateNewIcon();
        } else
            ShowAutoEquipArrow();
    }
}

// ---- reinforce sums and the guide arrow

void CharacterInventoryUI::UpdateReinforceLevelInfo() {
    UserData* user = User();
    if (!selectedHero || !user) return;
    P::SetText(currentReinforceLevel,
               Format::Str("{0} Lv", ExtensionMethods::ToNumberFormat(user->GetReinforceLevel(selectedHero))));
    // The total does not depend on the hero shown, yet it is refreshed only while one is selected,
    // because of the test above.
    P::SetText(totalReinforceLevel, Format::Str("{0} Lv", ExtensionMethods::ToNumberFormat(user->GetTotalReinforceLevel())));
}

void CharacterInventoryUI::OnClick_CurrentReinforceLevel() {
    UserData* user = User();
    if (!user) return;
    MessageBoxManager::Instance()->Show(
        this, K::SimpleOK,
        Format::Str("{0}: {1} {2}", Locale::Text("S급 장비 강화 레벨"),
                    ExtensionMethods::ToNumberFormat(user->GetReinforceLevel(selectedHero)), Locale::Text("레벨")));
}

void CharacterInventoryUI::OnClick_TotalReinforceLevel() {
    UserData* user = User();
    if (!user) return;
    MessageBoxManager::Instance()->Show(
        this, K::SimpleOK,
        Format::Str("{0}: {1} {2}\r\n\r\n* {3}", Locale::Text("총 S급 장비 강화 레벨"),
                    ExtensionMethods::ToNumberFormat(user->GetTotalReinforceLevel()), Locale::Text("레벨"),
                    Locale::Text("스테이지 배치 중인 영웅들의 S급 장비 아이템 강화 레벨 합계만 적용됩니다.")));
}

void CharacterInventoryUI::ShowAutoEquipArrow() {
    // Callers need no check of their own: outside this mission the call does nothing, both after
    // the opening delay and when the auto-equip window is cancelled.
    if (MissionManager::GetCurrentMissionID() != eMissionID::AutoEquipItem) return;
    SelectArrow::DoShow(autoEquipFrame.get(), GUIDE_ARROW_DEPTH);
}
