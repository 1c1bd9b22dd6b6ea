/*
 * Shows one item record as a card and turns its buttons into operations on that record. Show
 * stores the record and calls UpdateInfo, which draws the common face, hides the action buttons
 * and lets FillEquipment or FillOther bring back those that fit. A handler either changes the
 * record directly or opens a message box with this card as its owner; confirmed deletions and
 * socket creation then arrive through OnResult, and a picked jewel through SetSocketItem. A change
 * that leaves the card open is followed by UpdateInfo or a narrower refresh, with RedrawSlot for
 * the item's own widget. While the world map is shown, most buttons are hidden and deletion goes
 * to the storage instead of the bag.
 */
#include "itemui/DetailItemInfo.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "core/UtilNumber.h"
#include "core/UtilPanel.h"
#include "heroes/CharacterInfoItem.h"
#include "heroes/CharacterInventoryList.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/StorageUI.h"
#include "items/InventoryManager.h"
#include "items/StatData.h"
#include "player/DataManager.h"
#include "player/RuneInventoryManager.h"
#include "player/StorageManager.h"
#include "player/UserCharacterInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/TouchBox.h"
#include "widgets/TouchReceiver.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"

namespace P = ItemWindowParts;
using K = eMessageBoxType;

namespace {


void Toggle(const engine::Ref<engine::GameObject>& go, bool on) { P::SetActive(go, on); }


}  // namespace

// ---- building

void DetailItemInfo::Awake() { MakeMissingParts(); }

// The window reference doubles as the mark that the card is built, so a repeated call returns at
// once. The window starts inactive and stays so until Show.
void DetailItemInfo::MakeMissingParts() {
    if (window) return;
    engine::GameObject* w = P::Object(gameObject(), "Window");
    window = w;
    w->SetActive(false);
    engine::Ref<DetailItemInfo> me(this);
    // Wraps a member function as a button callback. It checks the reference to the card when
    // tapped, and a null handler gives a button that does nothing.
    auto tap = [me](void (DetailItemInfo::*handler)()) {
        return [me, handler] {
            if (DetailItemInfo* d = me.get(); d && handler) (d->*handler)();
        };
    };
    frame = w->AddComponent<widgets::Sprite>();
    // The lock is a button whose sprite is kept, because UpdateItemLock swaps the picture on it.
    lockIcon = P::Button(w, "Lock", tap(&DetailItemInfo::OnClick_ItemLock))->gameObject()->GetComponent<widgets::Sprite>();
    title = P::Label(w, "Title");
    qualityFrame = P::Sprite(w, "Quality");
    icon = P::Sprite(w, "Icon");
    reinforce = P::Label(w, "Reinforce");
    countContainer = P::Object(w, "CountContainer");
    count = P::Label(countContainer.get(), "Count");
    content = P::Label(w, "Content");
    statInfo = P::Label(w, "StatInfo");
    socketContainer = P::Object(w, "SocketContainer");
    socketItemContainer = P::Object(socketContainer.get(), "SocketItemContainer");
    socketIcon = P::Sprite(socketItemContainer.get(), "SocketIcon");
    socketReinforce = P::Label(socketItemContainer.get(), "SocketReinforce");

    // The name matters: LayOut and UpdateInfo both find this grid again with FindChild("Grid").
    engine::GameObject* grid = P::Object(w, "Grid");
    grid->AddComponent<widgets::Grid>();
    // Adds a button to the grid and hands out three things: the object in holder for showing and
    // hiding, the label in caption for its text, and the button itself for enabling and disabling.
    auto action = [&](const char* name, void (DetailItemInfo::*handler)(), engine::Ref<engine::GameObject>& holder,
                      engine::Ref<widgets::Label>& caption) {
        widgets::Button* b = P::Button(grid, name, tap(handler));
        holder = b->gameObject();
        caption = P::Label(b->gameObject(), "Label");
        return b;
    };
    socketCreateButton = action("SocketCreate", &DetailItemInfo::OnClick_CreateSocket, itemSocketCreateButton, socketCreateLabel);
    socketEquipButton = action("SocketEquip", &DetailItemInfo::OnClick_EquipSocket, itemSocketEquipButton, socketEquipLabel);
    reinforceButton = action("Reinforce", &DetailItemInfo::OnClick_Reinforce, itemReinforceButton, reinforceLabel);
    // Second reference to the same object: itemReinforceButton is used for visibility, this one as
    // the target of the quest arrow.
    itemReinforceFrame = itemReinforceButton;
    reinforceJewelryButton = action("ReinforceJewelry", &DetailItemInfo::OnClick_ReinforceJewelry,
                                    itemReinforceJewelryButton, reinforceJewelryLabel);
    promotionButton = action("Promotion", &DetailItemInfo::OnClick_Promote, itemPromotionButton, promoteLabel);
    synthesisButton = action("Synthesis", &DetailItemInfo::OnClick_Synthesis, itemSynthesisButton, synthesisLabel);
    action("Convert", &DetailItemInfo::OnClick_Convert, itemConvertButton, convertLabel);
    // The combination button has no action of its own here.
    action("Combination", nullptr, itemCombinationButton, combinationLabel);
    engine::Ref<engine::GameObject> enchantButton;
    action("Enchant", &DetailItemInfo::OnClick_Enchant, enchantButton, enchantLabel);
    enchantContainer = enchantButton;
    // The upgrade button is enabled and disabled but not hidden on its own, so its object is not
    // kept in a member.
    engine::Ref<engine::GameObject> upgrade;
    buttonUpgradeFrame = action("UpgradeInfo", &DetailItemInfo::OnClick_UpgradeInfo, upgrade, buttonUpgradeLabel);

    engine::GameObject* lower = P::Object(w, "NormalButtonGrid");
    lower->AddComponent<widgets::Grid>();
    button1Frame = P::Button(lower, "Button1", tap(&DetailItemInfo::OnClick_Button1));
    button1 = button1Frame->gameObject();
    button1Label = P::Label(button1.get(), "Label");
    button2Frame = P::Button(lower, "Button2", tap(&DetailItemInfo::OnClick_Button2));
    button2 = button2Frame->gameObject();
    button2Label = P::Label(button2.get(), "Label");
    button3 = P::Object(lower, "Button3");
    P::Button(w, "Close", tap(&DetailItemInfo::OnClick_Close));
    // Comes last because LayOut dereferences the parts made above without testing them.
    LayOut();
}

namespace {
// The card's ground: it takes a touch that lands between the card's controls and does nothing with it.
class DetailCardGround : public engine::Behaviour, public widgets::TouchReceiver {};
}  // namespace

// A 700 x 600 card where the bag panel stands, above the main menu: the item's face and texts in the top half,
// the item windows' buttons four to a line under them and the two answer buttons along the bottom.
void DetailItemInfo::LayOut() {
    namespace L = widgets::Layout;
    engine::GameObject* w = window.get();
    w->transform().SetLocalPosition({0, -205, 0});
    L::Size(w, {700, 600});
    // The card's ground takes the touches between its controls, so none reaches what lies behind it.
    if (!w->GetComponent<widgets::TouchBox>()) {
        frame->SetDepth(-1);  // under every control of the card
        w->AddComponent<widgets::TouchBox>();
        w->AddComponent<DetailCardGround>();
    }
    L::Place(w->FindChild("Close"), {310, 260}, {60, 60});
    L::Place(lockIcon->gameObject(), {-310, 260}, {50, 50});
    L::Place(title->gameObject(), {0, 260}, {440, 40});
    // The quality frame and the icon share one place and size, so the frame surrounds the picture.
    for (engine::GameObject* face : {qualityFrame->gameObject(), icon->gameObject()}) L::Place(face, {-260, 170}, {100, 100});
    L::Place(reinforce->gameObject(), {-260, 225}, {100, 24});
    L::Place(countContainer.get(), {-260, 130});
    L::Place(socketContainer.get(), {-200, 130});
    L::Place(content->gameObject(), {60, 170}, {440, 100});
    L::Place(statInfo->gameObject(), {0, 50}, {660, 120});
    if (auto* g = w->FindChild("Grid")->GetComponent<widgets::Grid>()) {
        // Four cells of 170 take 680 of the 700 width, and 160 wide buttons leave gaps of 10.
        // Starting one and a half cells left of the middle puts the columns at -255, -85, 85 and
        // 255.
        g->maxPerLine = 4;
        g->cellWidth = 170;
        g->cellHeight = 64;
        g->gameObject()->transform().SetLocalPosition({-255, -80, 0});
        for (engine::GameObject* b : g->gameObject()->children()) L::Size(b, {160, 56});
    }
    if (auto* g = w->FindChild("NormalButtonGrid")->GetComponent<widgets::Grid>()) {
        // The same idea for two buttons: 220 wide cells starting at -110 put them at -110 and 110,
        // with a gap of 20 between the 200 wide buttons.
        g->cellWidth = 220;
        g->gameObject()->transform().SetLocalPosition({-110, -272, 0});
        for (engine::GameObject* b : {button1.get(), button2.get()}) L::Size(b, {200, 56});
    }
}

// ---- showing

void DetailItemInfo::Show(std::shared_ptr<ItemInfo> record) {
    // Hide can switch off the whole object and not just the window, so both are switched on here.
    gameObject()->SetActive(true);
    Toggle(window, true);
    item = std::move(record);
    // The old arrow goes before UpdateInfo runs, since FillEquipment may put up a new one for the
    // current mission; hiding it later would remove that one.
    SelectArrow::DoHide();
    Util::SetFrameHeight(frame.get());
    if (item) {
        // Both calls come before UpdateInfo, which reads the record's names, texts and stats.
        item->SetData();
        item->ResetLoadedString();
    }
    UpdateInfo();
}

bool DetailItemInfo::IsShow() const { return P::IsActive(window); }

// Off the world map only the window goes and the object stays active. On the world map the object
// goes too and the storage is shown; the activeSelf test keeps a second Hide from showing it
// again.
void DetailItemInfo::Hide() {
    Toggle(window, false);
    if (gameObject()->activeSelf() && WorldMap::IsShow()) {
        gameObject()->SetActive(false);
        StorageUI::Instance()->Show(false);
    }
}

void DetailItemInfo::Close() {
    // Read before Hide, so the decision does not depend on what Hide switches on or off.
    const bool worldMap = WorldMap::IsShow();
    Hide();
    if (worldMap) return;
    InventoryUI* bag = InventoryUI::Instance();
    bag->JustShow(false);
    // The card's arrow is taken down before the bag puts up its own.
    SelectArrow::DoHide();
    bag->ShowQuestArrow();
}

// The record points back at the widget that displays it. A record without one, such as a copy
// whose itemSlot was reset, has nothing to redraw.
void DetailItemInfo::RedrawSlot() {
    if (item)
        if (Item* slot = item->itemSlot.get()) slot->UpdateInfo();
}

// Does nothing when there is no hero panel, so callers may use it without checking that the hero
// window is open.
void DetailItemInfo::UpdateHeroInfo() {
    if (CharacterInfoItem* panel = CharacterInventoryUI::GetCharacterInfoItem()) panel->UpdateInfo();
}

void DetailItemInfo::UpdateItemLock() {
    widgets::Sprite* s = lockIcon.get();
    if (!s || !item) return;
    s->SetSpriteName(item->itemLock ? "icon_rock_on1" : "icon_rock_off1");
    // The button remembers its own resting picture; if that were not changed too, a later state
    // change could bring the old lock back.
    if (auto* b = s->gameObject()->GetComponent<widgets::Button>()) b->normalSprite = s->spriteName();
}

// Leaves button2 alone: it stays usable on the world map, and OnClick_Button2 has a check of its
// own for that case.
void DetailItemInfo::AllButtonHide() {
    for (auto* b : {&itemReinforceButton, &itemPromotionButton, &itemSynthesisButton, &itemConvertButton,
                    &itemCombinationButton, &button1, &button3})
        Toggle(*b, false);
}

// Builds the coloured stat lines of a record, walking the stat range from Attack to
// MagicDamageReduce. With asJewel each line also carries its grade out of 10. nameItemID chooses
// whose stat names are used: FillEquipment passes the record's own ID for its own lines and the
// host's ID for a socketed jewel.
std::string DetailItemInfo::StatLines(const ItemInfo& record, bool asJewel, int nameItemID) {
    const auto nameID = static_cast<eItemID>(nameItemID);
    // A jewel inside a weapon gets the weapon's ID, which differs from its own, and so uses
    // GetStatName; the same jewel on its own card has equal IDs and uses GetStatNameInDetail.
    const bool socketLines = nameItemID != static_cast<int>(record.itemID);  // a jewel shown in its host
    std::string out;
    for (int s = static_cast<int>(eStatType::Attack); s <= static_cast<int>(eStatType::MagicDamageReduce); ++s) {
        const auto stat = static_cast<eStatType>(s);
        const std::string end = stat == eStatType::MagicDamageReduce ? "" : "\r\n";
        const std::string rating = record.GetStatRatingString(stat, record.GetStatIndex(stat));
        if (record.IsExistStat(stat, eStatValueCalcType::Value)) {
            const std::string value = StatData::Instance()->GetStatString(stat, record, eStatValueCalcType::Value, true);
            if (asJewel) {
                const std::string name = socketLines ? Util::GetStatName(stat, nameID) : Util::GetStatNameInDetail(stat, nameID);
                out += Format::Str("{0}: [00FF00]{1}[-] [9F9F9F]({2}: {3}/10)[-]", name, value, Locale::Text("등급"), rating);
            } else {
                const std::string name =
                    record.IsRune() ? Util::GetStatNameInDetail(stat, nameID) : Util::GetStatName(stat, nameID);
                out += Format::Str("{0}: [00FF00]{1}[-]", name, value);
            }
            out += end;
        }
        // Not an alternative to the branch above: a stat that has both a flat value and a
        // percentage produces two lines.
        if (record.IsExistStat(stat, eStatValueCalcType::Percentage)) {
            const int64_t percent = record.GetStatLongValue(stat, eStatValueCalcType::Percentage);
            const int64_t base = record.GetStatLongValue(stat, eStatValueCalcType::Value);
            // Shows what the percentage is worth in points, taken from the record's own flat
            // value: 25 percent of 2000 is 25 / 100 * 2000 = 500, printed as +25%(+500).
            const std::string added = ExtensionMethods::ToNumberFormat(
                Util::ToLong(static_cast<float>(percent) / 100.0f * static_cast<float>(base)));
            const std::string name = Util::GetStatName(stat, nameID);
            if (asJewel)
                out += Format::Str("{0}: [00FF00]+{1}%(+{2})[-] [9F9F9F]({3}: {4}/10)[-]", name, percent, added,
                                   Locale::Text("등급"), rating);
            else
                out += Format::Str("{0}: [00FF00]+{1}%(+{2})[-]", name, percent, added);
            out += end;
        }
    }
    return out;
}

// Redraws the whole card from the record. The order matters: hide the optional buttons, let the
// fill methods show what applies, then apply the overrides that must win. Without a record the
// card is left as it was.
void DetailItemInfo::UpdateInfo() {
    ItemInfo* record = item.get();
    if (!record) return;
    // 1. socket, icon, frame, level, count and title
    const bool hasSocket = record->HasSocket();
    // Tested through hasSocket, so an item without a socket is never asked about a jewel.
    const bool hasJewel = hasSocket && record->HasSocketItem();
    Toggle(socketContainer, hasSocket);
    Toggle(socketItemContainer, hasJewel);
    if (hasJewel) {
        if (widgets::Sprite* s = socketIcon.get()) s->SetSpriteName(record->GetSocketItemSprite());
        P::SetText(socketReinforce, Item::LevelText(record->GetSocketItemReinforceLevel()));
    }
    if (widgets::Sprite* s = icon.get()) {
        // The atlas is set first because a sprite name has meaning only within its atlas.
        s->atlas = HudScene::GetAtlas(record->GetAtlas());
        s->SetSpriteName(record->GetSprite());
    }
    // Records of type Equipment get the C frame whatever their quality; the other types get the
    // frame of their own quality.
    if (widgets::Sprite* s = qualityFrame.get())
        s->SetSpriteName(Util::GetItemQualityFrame(record->itemType == eItemType::Equipment ? eItemQuality::C : record->itemQuality));
    P::SetText(reinforce, Item::LevelText(record->reinforceLevel));
    // Stackable items show their number twice, on the icon and in the title: a count of 5 gives
    // "name(5 개)".
    Toggle(countContainer, record->canStack);
    if (record->canStack) {
        P::SetText(count, std::to_string(record->count));
        P::SetText(title, Format::Str("{0}({1} {2})", record->GetItemName(false), record->count, Locale::Text("개")));
    } else {
        P::SetText(title, record->GetItemName(false));
    }
    // 5. captions; every action button starts hidden
    P::SetText(socketCreateLabel, Locale::Text("소켓 생성"));
    P::SetText(reinforceJewelryLabel, Locale::Text("보석 강화"));
    // The card is reused from item to item, so without this reset the buttons of the previous item
    // would remain.
    for (auto* b : {&itemSocketCreateButton, &itemSocketEquipButton, &itemReinforceJewelryButton}) Toggle(*b, false);
    P::SetText(reinforceLabel, Locale::Text("강화"));
    P::SetText(promoteLabel, Locale::Text("승급"));
    P::SetText(synthesisLabel, Locale::Text("합성"));
    P::SetText(convertLabel, Locale::Text("변환"));
    P::SetText(combinationLabel, Locale::Text("조합"));
    P::SetText(buttonUpgradeLabel, Locale::Text("업그레이드 정보"));
    P::SetText(enchantLabel, Locale::Text("마법 부여"));
    Toggle(enchantContainer, false);
    for (auto* b : {&itemReinforceButton, &itemPromotionButton, &itemSynthesisButton, &itemConvertButton,
                    &itemCombinationButton})
        Toggle(*b, false);
    P::SetEnabled(buttonUpgradeFrame, false);

    // Runes and jewels count as equipment here too; FillEquipment tells them apart.
    if (record->IsEquipmentItem())
        FillEquipment(*record);
    else
        FillOther(*record);

    UpdateItemLock();
    // Has to follow the fill methods, because FillEquipment switches the enchant button on without
    // looking at this condition.
    if (!DataManager::CanOpenNewContent()) Toggle(enchantContainer, false);
    // The grids are arranged once the visibility above is settled, since hiding or showing a
    // button changes what there is to arrange.
    for (const char* name : {"Grid", "NormalButtonGrid"})
        if (engine::GameObject* g = window ? window->FindChild(name) : nullptr)
            if (auto* grid = g->GetComponent<widgets::Grid>()) grid->Reposition();
    // Runs after the grids are arranged, so the buttons that remain keep their places instead of
    // moving up into the gaps.
    if (WorldMap::IsShow()) AllButtonHide();
}

// Fills the card for weapons, armour, other worn items, runes and jewels. The last section leaves
// early for jewels and for equipped items, so what follows it concerns unequipped items other than
// jewels.
void DetailItemInfo::FillEquipment(ItemInfo& record) {
    // 8. the action buttons
    P::SetEnabled(buttonUpgradeFrame, true);
    // These are shown for a start; whether reinforcing, promotion and synthesis can be pressed is
    // decided separately below, and the enchant button is hidden again for runes and jewels.
    for (auto* b : {&itemReinforceButton, &itemPromotionButton, &itemSynthesisButton, &enchantContainer}) Toggle(*b, true);
    // Creating a socket and using one exclude each other: the first needs an item that may have a
    // socket but has none, the second an existing socket.
    if (record.CanHasSocket() && !record.HasSocket()) Toggle(itemSocketCreateButton, true);
    if (record.HasSocket()) {
        Toggle(itemSocketEquipButton, true);
        // One button serves both directions; OnClick_EquipSocket makes the same HasSocketItem
        // test, so caption and action agree.
        P::SetText(socketEquipLabel, record.HasSocketItem() ? Locale::Text("보석 장착 해제") : Locale::Text("보석 장착"));
    }
    for (auto* b : {&button1, &button2, &button3}) Toggle(*b, true);
    P::SetEnabled(reinforceButton, record.CanReinforce(false));
    P::SetEnabled(promotionButton, record.CanPromote());
    // Synthesis is enabled by the same test as promotion.
    P::SetEnabled(synthesisButton, record.CanPromote());

    // 9. to 11. the summary
    const std::string kind = Locale::Text("아이템 유형");
    std::string typeLine;
    if (record.IsRune() || record.IsJewel()) {
        // Takes back the enchant button that was switched on above for all equipment.
        Toggle(enchantContainer, false);
        typeLine = Format::Str("{0}: {1}", kind, record.GetItemTypeString());
    } else if (record.IsWeapon()) {
        typeLine = Format::Str("{0}: {1}-{2}({3})", kind, record.GetItemTypeString(), record.GetEquipmentTypeString(),
                               record.GetWeaponTypeString());
    } else if (record.IsArmor()) {
        typeLine = Format::Str("{0}: {1}-{2}({3})", kind, record.GetItemTypeString(), record.GetEquipmentTypeString(),
                               record.GetArmorTypeString());
    } else {
        typeLine = Format::Str("{0}: {1}-{2}", kind, record.GetItemTypeString(), record.GetEquipmentTypeString());
    }
    const std::string qualityLine = Format::Str(Locale::Text("아이템 품질 등급: {0} 등급"), record.GetItemQualityBBCode());
    const std::string levelLine = Format::Str(Locale::Text("아이템 강화 레벨: +{0}"), record.reinforceLevel);
    std::string text;
    // Runes and jewels get three lines; the others get battle power as a fourth.
    if (record.IsRune() || record.IsJewel()) {
        text = Format::Str("{0}\r\n{1}\r\n{2}", typeLine, qualityLine, levelLine);
    } else {
        const std::string power =
            Format::Str(Locale::Text("전투력: {0}"), ExtensionMethods::ToNumberFormat(record.GetItemBattlePower()));
        text = Format::Str("{0}\r\n{1}\r\n{2}\r\n{3}", typeLine, qualityLine, levelLine, power);
    }
    if (record.IsJewel()) text += "\r\n" + record.tooltip;
    P::SetText(content, text);

    // 12. to 14. stat lines, extra lines and the socket jewel
    std::string stats = StatLines(record, record.IsJewel(), static_cast<int>(record.itemID));
    if (record.IsRaidItem() && record.itemSpecialAbility != eItemSpecialAbility::None)
        stats += Format::Str("{0}\r\n", record.GetItemSpecialAbilityInfo());
    // The ability's colour code opens in front of its name and [-] closes it, so the colour does
    // not run into the following lines.
    if (record.IsWeapon() && record.HasAbilityItem())
        stats += Format::Str("{0}: {1}{2}[-]\r\n", Locale::Text("마법 부여"), record.GetItemAbilityColor(),
                             record.GetItemAbilityName());
    if (record.HasSocket() && record.HasSocketItem()) {
        ItemInfo::Ptr jewel = record.GetSocketItem();
        // The jewel's lines and its reinforce button depend on the record itself being available,
        // because both read from it.
        if (jewel) {
            stats += Format::Str("\r\n{0}: {1}\r\n", Locale::Text("소켓"), jewel->GetItemNameBBCode(false));
            // Passing the host's ID makes the jewel's stats appear under the names used for the
            // host item.
            stats += StatLines(*jewel, true, static_cast<int>(record.itemID));
            Toggle(itemReinforceJewelryButton, true);
            P::SetEnabled(reinforceJewelryButton, jewel->CanReinforce(false));
        }
    }
    P::SetText(statInfo, stats);

    // 15. and 16. the lower buttons
    P::SetText(button1Label, Locale::Text("분해"));
    // A jewel goes into another item's socket and is not worn by itself, so there is no equip
    // button and only the first button remains in use.
    if (record.IsJewel()) {
        P::SetEnabled(button1Frame, true);
        P::SetEnabled(button2Frame, false);
        Toggle(button2, false);
        return;
    }
    Toggle(button2, true);
    // An equipped item has to be taken off first: the first button is disabled, and ItemSell
    // refuses equipped items as well.
    if (record.equipped) {
        P::SetEnabled(button1Frame, false);
        P::SetEnabled(button2Frame, true);
        P::SetText(button2Label, Locale::Text("장착 해제"));
        return;
    }
    P::SetEnabled(button1Frame, true);
    P::SetText(button2Label, Locale::Text("장착"));
    if (record.IsRune()) {
        P::SetEnabled(button2Frame, true);
        // The arrow points at the equip button while the rune mission is current; OnClick_Button2
        // removes it once a rune has been equipped.
        if (MissionManager::GetCurrentMissionID() == eMissionID::RuneEquip && button2Frame)
            SelectArrow::DoShow(button2Frame->gameObject(), GUIDE_ARROW_DEPTH);
    } else if (record.itemType == eItemType::Equipment) {
        UserCharacterInfo* hero = CharacterInventoryUI::GetSelectedHero();
        // Equipping needs the hero window open, a selected hero and an item that hero can wear.
        // The tests run in that order, so a missing hero is never dereferenced.
        P::SetEnabled(button2Frame, CharacterInventoryUI::show && hero && hero->CanEquipmentItem(record));
    }
    if (MissionManager::GetCurrentMissionID() == eMissionID::ItemReinforce && itemReinforceFrame)
        SelectArrow::DoShow(itemReinforceFrame.get(), GUIDE_ARROW_DEPTH);
}

// Fills the card for consumables, materials and the like, which have no stats: the tooltip takes
// the place of the stat lines and a single button is left at the bottom.
void DetailItemInfo::FillOther(ItemInfo& record) {
    P::SetText(button1Label, Locale::Text("분해"));
    const std::string kind = Locale::Text("아이템 유형");
    std::string text;
    if (record.itemType == eItemType::Consumeable) {
        const std::string consume = record.GetConsumeTypeString();
        // The brackets appear only when there is a consume type to put in them.
        text = consume.empty() ? Format::Str("{0}: {1}", kind, record.GetItemTypeString())
                               : Format::Str("{0}: {1}({2})", kind, record.GetItemTypeString(), consume);
        // The line is left out for consumables without a positive duration.
        if (record.duration > 0)
            text += "\r\n" + Format::Str(Locale::Text("지속 시간: {0}분"), record.GetDurationMinute());
    } else {
        // Both buttons were hidden by UpdateInfo, so an item that can be neither converted nor
        // combined shows none.
        if (record.CanConvert()) Toggle(itemConvertButton, true);
        if (record.canCombination) Toggle(itemCombinationButton, true);
        text = Format::Str("{0}: {1}", kind, record.GetItemTypeString()) + "\r\n" +
               Format::Str(Locale::Text("아이템 품질 등급: {0} 등급"), record.GetItemQualityBBCode());
    }
    P::SetText(content, text);
    P::SetText(statInfo, record.tooltip);
    P::SetEnabled(button1Frame, false);
    P::SetEnabled(button2Frame, true);
    // Selling and discarding both go through the second button here, so the first is switched off.
    Toggle(button1, false);
    Toggle(button3, false);
    Toggle(button2, true);
    // Uses the same CanSellItem test as OnClick_Button2, so the caption matches what the click
    // will do.
    P::SetText(button2Label, record.CanSellItem() ? Locale::Text("분해") : Locale::Text("버리기"));
}

// ---- actions

void DetailItemInfo::ToastText(const std::string& text) { Toast::Show(eToastType::NormalMessage, text, 0, 2.3f); }

void DetailItemInfo::OnClick_ItemLock() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    // The flag is flipped on the record without asking, and then each view of it is refreshed: the
    // icon on the card, the hero panel if its window is open, and the item's slot.
    item->itemLock = !item->itemLock;
    UpdateItemLock();
    if (CharacterInventoryUI::show) UpdateHeroInfo();
    RedrawSlot();
}

// Only asks the question and names the price; the socket is made in DoCreateSocket when OnResult
// receives Confirm for NeedAssetQuestion.
void DetailItemInfo::OnClick_CreateSocket() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::NeedAssetQuestion, eAssetType::Jewel, int64_t{SOCKET_PRICE},
                                        Locale::Text("소켓 생성"), Locale::Text("해당 아이템에 소켓을 생성할까요?"),
                                        Locale::Text("취소"), Locale::Text("소켓 생성"));
}

// The item is tested again because the answer arrives some time after the question was asked.
void DetailItemInfo::DoCreateSocket() {
    if (!item) return;
    item->DoMakeSocket();
    UpdateInfo();
    RedrawSlot();
}

// Takes out the jewel if there is one, otherwise opens the picker, whose choice comes back through
// SetSocketItem.
void DetailItemInfo::OnClick_EquipSocket() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    if (item->HasSocketItem()) {
        InventoryManager* bag = InventoryManager::Instance();
        // Checked before anything changes: without a free cell the jewel would leave its socket
        // with nowhere to go.
        if (bag->IsFullInventory()) {
            Toast::Show(eToastType::NormalMessage, eToastMessage::FullInventory, 2.3f);
            return;
        }
        // The jewel is put into the bag before the socket is emptied, while the record can still
        // be read from the item.
        if (ItemInfo::Ptr jewel = item->GetSocketItem()) bag->AddItem(*jewel, 1);
        item->SetEmptySocketItem();
        UpdateHeroInfo();
    } else {
        MessageBoxManager::Instance()->Show(this, K::SocketItemSelect, item);
    }
    UpdateInfo();
    RedrawSlot();
}

void DetailItemInfo::OnClick_Reinforce() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    // The box opens only below the cap: with a cap of 10, level 9 opens it and level 10 gets a
    // message instead.
    if (item->reinforceLevel < item->GetReinforceMaxLevelForUpgrade(false)) {
        MessageBoxManager::Instance()->Show(this, K::ItemReinforce, item);
        return;
    }
    ToastText(item->CanReinforce(true)
                  ? Locale::Text("강화 레벨이 최대치입니다.")
                  : Locale::Text("강화 레벨이 최대치입니다.\r\n승급 혹은 합성을 통해 다음 등급으로 업그레이드하세요."));
}

void DetailItemInfo::OnClick_ReinforceJewelry() {
    SoundManager::PlayButtonClick();
    // Fetched anew from the item at the click, so an empty socket or a missing item ends the
    // action quietly.
    ItemInfo::Ptr jewel = item ? item->GetSocketItem() : nullptr;
    if (!jewel) return;
    if (jewel->reinforceLevel < jewel->GetReinforceMaxLevelForUpgrade(false)) {
        // The box receives the host item and not the jewel; the extra true is what sets this call
        // apart from the one in OnClick_Reinforce.
        MessageBoxManager::Instance()->Show(this, K::ItemReinforce, item, true);
        return;
    }
    ToastText(jewel->CanReinforce(false)
                  ? Locale::Text("강화 레벨이 최대치입니다.")
                  : Locale::Text("강화 레벨이 최대치입니다.\r\n승급 혹은 합성을 통해 다음 등급으로 업그레이드하세요."));
}

void DetailItemInfo::OnClick_Promote() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    // The reasons for a refusal are tested in order: quality S has no further step, and anything
    // else is taken to lack reinforcement, so the message names the level needed.
    if (item->CanItemPromotion())
        MessageBoxManager::Instance()->Show(this, K::ItemPromotion, item);
    else if (item->itemQuality == eItemQuality::S)
        ToastText(Locale::Text("더 이상 승급할 수 없습니다."));
    else
        ToastText(Format::Str(Locale::Text("승급하기 위한 강화 레벨이 부족합니다.(강화 레벨 +{0} 필요)"),
                              item->GetReinforceMaxLevelForUpgrade(true)));
}

void DetailItemInfo::OnClick_Synthesis() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    // Same gate as promotion, CanItemPromotion; the box opened and the wording of the refusals
    // differ.
    if (item->CanItemPromotion())
        MessageBoxManager::Instance()->Show(this, K::ItemSynthesis, item);
    else if (item->itemQuality == eItemQuality::S)
        ToastText(Locale::Text("더 이상 합성할 수 없습니다."));
    else
        ToastText(Format::Str(Locale::Text("합성하기 위한 강화 레벨이 부족합니다.(강화 레벨 +{0} 필요)"),
                              item->GetReinforceMaxLevelForUpgrade(true)));
}

void DetailItemInfo::OnClick_Convert() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::ItemConvert, item);
}

void DetailItemInfo::OnClick_Enchant() {
    SoundManager::PlayButtonClick();
    // When a scroll is confirmed, OnResult redraws the card and the slot, so nothing needs
    // refreshing here.
    MessageBoxManager::Instance()->Show(this, K::SelectEnchantScroll, item);
}

void DetailItemInfo::OnClick_UpgradeInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, K::ItemUpgradeInfo, item);
}

void DetailItemInfo::OnClick_Button1() {
    SoundManager::PlayButtonClick();
    ItemSell();
}

// Shared by both lower buttons. Equipment qualifies when it is not worn, anything else when it can
// be sold; otherwise nothing happens. The item is removed only after Confirm, in DoItemDelete.
void DetailItemInfo::ItemSell() {
    if (!item) return;
    const bool extractable = item->IsEquipmentItem() ? !item->equipped : item->CanSellItem();
    if (extractable) MessageBoxManager::Instance()->Show(this, K::SingleItemSell, item);
}

void DetailItemInfo::OnClick_Close() {
    SoundManager::PlayButtonClick();
    Close();
}

// Does one of three things by kind: items that are not equipment are sold or discarded, runes move
// between the bag and the rune inventory, and other equipment is put on or taken off through the
// hero panel.
void DetailItemInfo::OnClick_Button2() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // On the world map a click is ignored, without a sound, while a message box is active, so a
    // second one is not opened on top.
    if (WorldMap::IsShow() && stack->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    if (!item) return;
    // A shared pointer of its own keeps the record alive through the removals below, whatever
    // happens to the member meanwhile.
    ItemInfo::Ptr record = item;
    InventoryManager* bag = InventoryManager::Instance();
    RuneInventoryManager* runes = RuneInventoryManager::Instance();
    if (!record->IsEquipmentItem()) {
        // Both paths ask first and end in DoItemDelete: ItemSell through SingleItemSell,
        // discarding through SimpleConfirm.
        if (record->CanSellItem())
            ItemSell();
        else
            stack->Show(this, K::SimpleConfirm,
                        Locale::Text("아이템을 버리면 복구할 수 없습니다.\r\n아이템을 정말 버릴까요?"));
        return;
    }
    if (record->IsRune()) {
        if (record->equipped) {
            // Room in the bag is checked first, because the rune is removed from the rune
            // inventory before the bag receives it.
            if (bag->GetEmptySlotCount() == 0) {
                ToastText(Locale::Text("인벤토리에 비어있는 슬롯이 없어 룬을 장착 해제할 수 없습니다."));
                return;
            }
            // What moves is a copy, made before the original is removed. Its itemSlot is cleared
            // so that it is not tied to the widget that showed the original.
            ItemInfo::Ptr copy = record->ShallowCopy(true);
            copy->itemSlot.reset();
            runes->RemoveItem(record);
            bag->AddItem(copy);
            if (CharacterInventoryUI::show) UpdateHeroInfo();
            ToastText(Locale::Text("룬을 장착 해제 했습니다."));
        } else {
            // The reverse direction, limited by free rune slots instead of bag cells.
            if (runes->GetEmptySlotCount() == 0) {
                ToastText(Locale::Text("비어있는 룬 슬롯이 없습니다."));
                return;
            }
            ItemInfo::Ptr copy = record->ShallowCopy(true);
            copy->itemSlot.reset();
            runes->AddItem(copy, false);
            bag->RemoveItem(record);
            if (CharacterInventoryUI::show) UpdateHeroInfo();
            // Equipping any rune completes this mission, so its arrow is taken down at the same
            // time.
            if (MissionManager::GetCurrentMissionID() == eMissionID::RuneEquip) {
                SelectArrow::DoHide();
                MissionManager::SetCompleteCurrentMission(true);
            }
            ToastText(Locale::Text("룬을 장착 했습니다."));
        }
        // The card still holds the original record, which has just been removed from its
        // inventory, so it closes instead of redrawing.
        Hide();
        InventoryUI::Instance()->JustShow(false);
        return;
    }
    if (record->equipped) {
        // Taking an item off needs a free cell, so a full bag stops the action before the hero
        // panel is touched.
        if (bag->GetEmptySlotCount() == 0) {
            Toast::Show(eToastType::NormalMessage, eToastMessage::FullInventory, 2.3f);
            return;
        }
        // The hero equipment window's panel owns the equip operations.
        CharacterInfoItem* panel = CharacterInventoryUI::GetCharacterInfoItem();
        // If the panel is missing or refuses, the card stays open and no success message appears.
        if (!panel || !panel->RemoveItem(record, true)) return;
        ToastText(Locale::Text("아이템을 장착 해제 했습니다."));
    } else {
        CharacterInfoItem* panel = CharacterInventoryUI::GetCharacterInfoItem();
        // Whether the hero can wear the item was settled when FillEquipment enabled the button;
        // here only the panel's presence is tested.
        if (!panel) return;
        panel->SetSingleEquipItem(record, true);
        ToastText(Locale::Text("아이템을 장착 했습니다."));
    }
    // Reached after both equipping and taking off; the hero list is refreshed only if that window
    // exists.
    if (CharacterInventoryUI* equipment = CharacterInventoryUI::Live())
        if (CharacterInventoryList* heroes = equipment->characterInventoryList.get()) heroes->UpdateNewIcon();
    Hide();
    InventoryUI::Instance()->JustShow(false);
}

void DetailItemInfo::SetSocketItem(const std::shared_ptr<ItemInfo>& jewelryItem) {
    const ItemInfo::Ptr picked = jewelryItem;  // the reference may be the cell's own, which the removal clears
    if (!picked || !item) return;
    // The copy is made, and cut loose from its widget, before the removal, so the socket receives
    // a record that the removal has not touched.
    ItemInfo::Ptr copy = picked->ShallowCopy(true);
    copy->itemSlot.reset();
    InventoryManager::Instance()->RemoveItem(picked);
    item->SetSocketItem(*copy);
    // Only the card and the item's slot are redrawn here; the hero panel follows when OnResult
    // gets SocketItemSelect.
    UpdateInfo();
    RedrawSlot();
}

void DetailItemInfo::DoItemDelete() {
    // The record is removed from where it was being viewed: the storage on the world map, the bag
    // otherwise. The bag is shown again here, while the storage is brought back by Hide.
    if (WorldMap::IsShow()) {
        StorageManager::Instance()->RemoveItem(item);
    } else {
        InventoryManager::Instance()->RemoveItem(item);
        InventoryUI::Instance()->JustShow(false);
    }
    Hide();
}

void DetailItemInfo::OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject*) {
    // A cancelled or dismissed box changes nothing.
    if (result != eMessageBoxResult::Confirm) return;
    switch (type) {
        case K::SimpleConfirm:
        // Discarding and dismantling share one ending, the removal of the item.
        case K::SingleItemSell: DoItemDelete(); break;
        case K::NeedAssetQuestion: DoCreateSocket(); break;
        case K::ItemReinforce:
            // The arrow is put back on the reinforce button for as long as the reinforcing mission
            // is still the current one.
            if (MissionManager::GetCurrentMissionID() == eMissionID::ItemReinforce && itemReinforceFrame)
                SelectArrow::DoShow(itemReinforceFrame.get(), GUIDE_ARROW_DEPTH);
            break;
        // The jewel is placed by SetSocketItem, which also redraws the card, so what remains is
        // the hero panel.
        case K::SocketItemSelect: UpdateHeroInfo(); break;
        case K::SelectEnchantScroll:
            UpdateInfo();
            RedrawSlot();
            break;
        default: break;
    }
}
