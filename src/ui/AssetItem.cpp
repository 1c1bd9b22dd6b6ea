/*
 * Runs the cells of an asset bar: makes them, binds each to a currency or a bag item, and keeps
 * the number on them current. Init sets the kind and icon and writes the amount at once;
 * UpdateAssetAmount instead starts a coroutine that counts up or down to it. Both end in
 * JustUpdate, which reads the held amount afresh. The static helpers work on a list owned by the
 * caller, where FindCell looks cells up by kind.
 */
#include "ui/AssetItem.h"

#include "items/ItemInfo.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "heroes/CharacterInventoryUI.h"
#include "items/InventoryManager.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/HudScene.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "widgets/Grid.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

bool IsTicket(eAssetType asset) { return asset == eAssetType::DungeonTicket || asset == eAssetType::PvPTicket; }

bool RaidRuns() { return GameManager::Instance()->currentGameType == eGameType::Raid; }

}  // namespace

void AssetItem::RegisterTemplate() { UITemplate::RegisterComponent<AssetItem>(TEMPLATE_NAME); }

AssetItem* AssetItem::CreateCell(engine::GameObject* parent) {
    RegisterTemplate();
    engine::GameObject* go = UITemplate::Instantiate(TEMPLATE_NAME, parent);
    if (!go) return nullptr;
    AssetItem* cell = go->GetComponent<AssetItem>();
    // The component is added when the template's object does not carry one, so a null result means
    // that the object itself could not be made.
    return cell ? cell : go->AddComponent<AssetItem>();
}

// The order, Jewel then Gold, must match the kinds in InitFixedCells, which pairs them by index.
// Cells already set are kept, and one that cannot be made stays null and is skipped there.
void AssetItem::MakeFixedCells(std::array<engine::Ref<AssetItem>, 2>& fixed, engine::GameObject* parent) {
    const char* names[2] = {"Jewel", "Gold"};
    for (size_t i = 0; i < fixed.size(); ++i) {
        if (fixed[i]) continue;
        AssetItem* cell = CreateCell(parent);
        if (cell) cell->gameObject()->SetName(names[i]);
        fixed[i] = cell;
    }
}

// Can be repeated, since it fills in just what is absent. Awake, SetIcon and JustUpdate all call
// it, so Init also works on a cell whose Awake has not run yet.
void AssetItem::MakeMissingParts() {
    if (!icon) {
        engine::GameObject* go = engine::GameObject::Create("Icon", gameObject());
        icon = go->AddComponent<widgets::Sprite>();
    }
    if (!amount) {
        engine::GameObject* go = engine::GameObject::Create("Amount", gameObject());
        auto* label = go->AddComponent<widgets::Label>();
        label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
        amount = label;
    }
}

void AssetItem::SetIcon(eAtlasType atlas, const std::string& sprite) {
    MakeMissingParts();
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = HudScene::GetAtlas(atlas);
        s->SetSpriteName(sprite);
    }
}

void AssetItem::Init(eAssetType type) {
    asset = type;
    // Drops the item of an earlier binding, so that GetItem does not return it for a currency
    // cell.
    item.reset();
    SetIcon(Util::GetAssetAtlas(type), Util::GetAssetSprite(type));
    JustUpdate();
}

void AssetItem::Init(const std::shared_ptr<ItemInfo>& bagItem) {
    item = bagItem;
    asset = eAssetType::Item;
    // A null item leaves the old icon in place, and the amount becomes 0.
    if (item) SetIcon(item->GetAtlas(), item->GetTransparentSprite());
    JustUpdate();
}

engine::Vector3 AssetItem::GetIconPos() const {
    if (const widgets::Sprite* s = icon.get()) return s->gameObject()->transform().position();
    return gameObject()->transform().position();
}

int64_t AssetItem::GetCurrentAmount() const {
    if (asset == eAssetType::Item) return item ? InventoryManager::Instance()->GetItemCount(*item) : 0;
    return DataManager::Instance()->GetAssetAmount(asset);
}

// Tickets show the amount against their maximum, such as 3/5 for 3 held of 5; without user data
// the maximum is 0. Other amounts are abbreviated.
std::string AssetItem::GetAmountText(int64_t value) const {
    if (IsTicket(asset)) {
        UserData* user = DataManager::Instance()->userData.get();
        const int max = user ? user->userSaveData.GetMaxTicketCount(asset) : 0;
        return Format::Str("{0}/{1}", value, max);
    }
    return ExtensionMethods::ToAbbFormat(value, true);
}

void AssetItem::JustUpdate() {
    MakeMissingParts();
    if (widgets::Label* l = amount.get()) l->SetText(GetAmountText(GetCurrentAmount()));
}

// The caller passes the amount from before the change, because the held amount has already moved
// on. During a raid the call does nothing, not even stop a running count.
void AssetItem::UpdateAssetAmount(int64_t prevAmount) {
    if (RaidRuns()) return;
    // An older count has to end first, or two coroutines would write different numbers to the same
    // label.
    if (ieUpdateAsset) StopCoroutine(ieUpdateAsset);
    ieUpdateAsset = {};
    if (!gameObject()->activeInHierarchy()) {  // a hidden cell cannot count; it shows the amount at once
        JustUpdate();
        return;
    }
    // The target is fixed here. A change made during the count does not bend it, but the closing
    // JustUpdate shows the amount held by then.
    ieUpdateAsset = StartCoroutine(coUpdateAsset(this, prevAmount, GetCurrentAmount()));
}

engine::Routine AssetItem::coUpdateAsset(AssetItem* self, int64_t prev, int64_t target) {
    float clock = 0;
    // A small change shows each number for several frames: its text is written once. A ticket's text also
    // reads its maximum, so it is written every frame.
    std::string text;
    int64_t textValue = 0;
    eAssetType textAsset = self->asset;
    bool haveText = false;
    uint64_t written = 0;  // the label's text version once it took `text`; while it stays, the label holds it
    while (clock < PLAY_TIME) {
        // The cap at 1 keeps a curve that overshoots from passing the target. From 100 to 200, t =
        // 0.25 gives step 25 and value 125; from 200 to 100 it gives -25 and 175. A float holds
        // whole numbers exactly up to 16,777,216, so the steps of larger changes may be slightly
        // off, which the final JustUpdate puts right.
        const float t = std::min(self->curve.Evaluate(clock / PLAY_TIME), 1.0f);
        const int64_t step = Util::ToLong(t * static_cast<float>(target - prev));
        const int64_t value = prev + step;
        // The kind is compared as well, because Init may bind the cell to another asset during the
        // count, and the same number can then need another text.
        if (!haveText || value != textValue || self->asset != textAsset || IsTicket(self->asset)) {
            text = self->GetAmountText(value);
            textValue = value;
            textAsset = self->asset;
            haveText = true;
            written = 0;
        }
        // A version that differs from the stored one also reveals that something else has set the
        // label since, and the count then writes its text again.
        if (widgets::Label* l = self->amount.get(); l && l->textVersion() != written) {
            l->SetText(text);
            written = l->textVersion();
        }
        clock += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // Cleared so that the next UpdateAssetAmount does not try to stop a coroutine that has already
    // finished.
    self->ieUpdateAsset = {};
    self->JustUpdate();
}

void AssetItem::OnClick_Info() {
    widgets::Sprite* s = icon.get();
    if (!s) return;
    if (IsTicket(asset)) {
        SoundManager::PlayButtonClick();
        // Takes the text as displayed, so a touch during a count shows the number reached so far.
        // The currency tooltip below reads the held amount instead and gives it unabbreviated.
        const std::string text = amount ? amount->text() : std::string();
        ToolTip::Show(s->gameObject(), Format::Str("[FFEBABFF]{0}[-]\r\n[sub]{1}[/sub]", Util::GetAssetString(asset), text),
                      ePosDirection::Auto, false);
        return;
    }
    if (asset == eAssetType::Item) {
        SoundManager::PlayButtonClick();
        if (item) ToolTip::Show(s->gameObject(), item->GetItemTooltipWithTitle(), ePosDirection::Auto, false);
        return;
    }
    // Placed after the ticket and item cases, so this flag silences the currency cells alone.
    if (CharacterInventoryUI::show) return;
    SoundManager::PlayButtonClick();
    ToolTip::Show(s->gameObject(),
                  Format::Str("[FFEBABFF]{0}[-]\r\n[sub]{1}[/sub]", Util::GetAssetString(asset),
                              ExtensionMethods::ToNumberFormat(DataManager::Instance()->GetAssetAmount(asset))),
                  ePosDirection::Auto, false);
}

void AssetItem::InitFixedCells(const std::array<engine::Ref<AssetItem>, 2>& fixed, CellList& list) {
    list.clear();
    const eAssetType kinds[2] = {eAssetType::Jewel, eAssetType::Gold};
    for (size_t i = 0; i < fixed.size(); ++i) {
        if (AssetItem* cell = fixed[i].get()) {
            cell->Init(kinds[i]);
            list.push_back(fixed[i]);
        }
    }
}

// New cells join the list at once, so a kind named twice in assets gets one cell. The match is by
// kind alone: any item cell counts as eAssetType::Item, whichever item it holds.
void AssetItem::AddCells(widgets::Grid& grid, const std::vector<eAssetType>& assets, CellList& list) {
    for (eAssetType kind : assets) {
        if (FindCell(list, kind)) continue;
        if (AssetItem* cell = CreateCell(grid.gameObject())) {
            cell->Init(kind);
            list.emplace_back(cell);
        }
    }
    grid.Reposition();
}

// Returns the first match in list order and passes over references whose cell is gone.
AssetItem* AssetItem::FindCell(const CellList& list, eAssetType kind) {
    for (const auto& ref : list)
        if (AssetItem* cell = ref.get(); cell && cell->GetAssetType() == kind) return cell;
    return nullptr;
}
