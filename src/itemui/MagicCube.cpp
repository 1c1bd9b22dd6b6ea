/*
 * Runs the magic cube window, where a recipe is chosen, slots are filled and the cube is run. Show
 * lists the recipes through a delayed AddItem, SetSelected switches to the recipe's panel, and a
 * delayed ShowProductInfo fills in its texts and slots. OnClick_Run checks slots and price; the
 * crystal and jewel of blessing kinds are then made at once, while the others first ask the server
 * for a connection and OnResult opens the progress box with this window. ConsumeMaterial must come
 * before GetResultItem, which works from the totals and the item it stores.
 * selectedMagicCubeItemType decides nearly every branch and must agree with selectedProductItem.
 */
#include "itemui/MagicCube.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilNumber.h"
#include "engine/Math.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "itemui/CubeItemSelect.h"
#include "itemui/Item.h"
#include "itemui/MagicCubeProductItem.h"
#include "itemui/MagicCubeProductMaterialItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;
using K = eMagicCubeItemType;

namespace {

// Null when the template can't be made or carries no slot component, so callers test the result
// before using it.
MagicCubeProductMaterialItem* MakeSlot(engine::GameObject* parent) {
    engine::GameObject* go = UITemplate::Instantiate(MagicCubeProductMaterialItem::TEMPLATE_NAME, parent);
    return go ? go->GetComponent<MagicCubeProductMaterialItem>() : nullptr;
}

void Pause() {
    GameManager::Instance()->pause = true;
}

}  // namespace

void MagicCube::RegisterTemplate() {
    // The window's builder makes slots from these templates, so they are registered before any
    // window can be built.
    MagicCubeProductItem::RegisterTemplate();
    MagicCubeProductMaterialItem::RegisterTemplate();
    engine::Templates::Register(
        std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "MagicCube", [](engine::GameObject* parent) {
            engine::GameObject* go = WindowAssets::MakeWindow(parent, "MagicCube");
            engine::GameObject* body = WindowAssets::Body(go);
            auto* w = go->AddComponent<MagicCube>();
            // The button callbacks hold this reference instead of a raw pointer, so a click that
            // arrives after the window has gone finds null and does nothing.
            engine::Ref<MagicCube> self(w);
            w->title = P::Label(body, "Title");
            w->panel = P::MakeList(body, "RecipeList", 2);
            for (size_t i = 0; i < w->productUI.size(); ++i) {
                engine::GameObject* ui = P::Object(body, "ProductUI" + std::to_string(i));
                w->productUI[i] = ui;
                w->kindTitle[i] = P::Label(ui, "Title");
                w->kindDescription[i] = P::Label(ui, "Description");
                // Four titles fit the kind with the most slots, TransferReinforceB: source,
                // target, ticket and result. Panels with fewer slots leave the rest without text.
                for (size_t j = 0; j < 4; ++j)
                    w->slotTitle[i][j] = P::Label(ui, "SlotTitle" + std::to_string(j));
            }
            engine::GameObject* normal = w->productUI[0].get();
            w->productIcon = P::Sprite(normal, "ProductIcon");
            // The Normal panel's own title and description are the same labels as entry 0 of the
            // per-kind arrays, so writing through either changes both.
            w->productTitle = w->kindTitle[0];
            w->productDescription = w->kindDescription[0];
            w->productMaterialTitle = P::Label(normal, "MaterialTitle");
            w->materialGrid = P::Object(normal, "MaterialGrid")->AddComponent<widgets::Grid>();
            widgets::Button* autoSelect = P::Button(normal, "ButtonAutoSelect", [self] {
                if (MagicCube* c = self.get()) c->OnClick_AutoSelectMaterial();
            });
            w->materialAutoSelectLabel = P::Label(autoSelect->gameObject(), "Label");
            // Makes the slots of one panel in the order given. LayOut pairs the slots with the
            // titles by child order, and FixedSlots returns them in the same order, so the three
            // must be changed together.
            auto slots = [&](size_t ui, std::initializer_list<Slot*> refs) {
                for (Slot* ref : refs) *ref = MakeSlot(w->productUI[ui].get());
            };
            slots(1, {&w->sourceItem, &w->targetItem, &w->resultItem});
            slots(2, {&w->sourceItemB, &w->targetItemB, &w->ticketItemB, &w->resultItemB});
            slots(3, {&w->productCrystalMaterial1, &w->productCrystalMaterial2, &w->productCrystalResult});
            slots(4, {&w->productIceCrystalMaterial1, &w->productIceCrystalMaterial2,
                      &w->productIceCrystalResult});
            slots(5, {&w->productReinforcedJewelOfBlessingMaterial1,
                      &w->productReinforcedJewelOfBlessingMaterial2,
                      &w->productReinforcedJewelOfBlessingResult});
            // Both raid combine kinds use this one panel and its slots; PanelOf sends them here.
            slots(6, {&w->combineRaidItemMaterial1, &w->combineRaidItemMaterial2, &w->combineRaidItemResult});
            w->button = P::Button(body, "ButtonRun", [self] {
                if (MagicCube* c = self.get()) c->OnClick_Run();
            });
            w->buttonLabel = P::Label(w->button->gameObject(), "Label");
            w->assetIcon = P::Sprite(w->button->gameObject(), "AssetIcon");
            w->assetAmount = P::Label(w->button->gameObject(), "AssetAmount");
            // Comes last because LayOut looks the parts up by name and reads the slots under each
            // panel.
            LayOut(*w, body);
            return go;
        });
}

void MagicCube::LayOut(MagicCube& w, engine::GameObject* body) {
    namespace L = widgets::Layout;
    // The recipes two to a line at the top; the chosen kind's panel under them (its name and description,
    // then its slots in a line with their titles above), the run button with its price last.
    P::PlaceAll(body, {{"Title", {0, 580}, {400, 60}}, {"ButtonRun", {0, -480}, {280, 80}}});
    P::PlaceAll(w.button->gameObject(), {{"AssetIcon", {-100, 0}, {40, 40}}, {"AssetAmount", {-20, 0}, {110, 36}},
                                         {"Label", {80, 0}, {100, 36}}});
    P::PlaceList(w.panel, {0, 0}, {0, 0}, 520, 220, {340, 60});
    for (size_t i = 0; i < w.productUI.size(); ++i) {
        engine::GameObject* ui = w.productUI[i].get();
        P::PlaceAll(ui, {{"Title", {60, 150}, {480, 40}}, {"Description", {60, 90}, {480, 60}}});
        std::vector<engine::GameObject*> slots;
        // Slots are told from the panel's labels by their template name. Panel 0 has none at this
        // point, since ShowProductInfo makes its slots for each recipe, so the placing loop below
        // does nothing for it.
        for (engine::GameObject* child : ui->children())
            if (child->name() == MagicCubeProductMaterialItem::TEMPLATE_NAME) slots.push_back(child);
        const float step = slots.size() > 3 ? 160.0f : 200.0f;
        // Centres the line of slots: three stand at -200, 0 and 200, four at -240, -80, 80 and
        // 240.
        const float first = -step * static_cast<float>(slots.size() - 1) / 2;
        for (size_t j = 0; j < slots.size(); ++j) {
            const float x = first + step * static_cast<float>(j);
            L::Place(slots[j], {x, -100});
            L::Place(w.slotTitle[i][j]->gameObject(), {x, 0}, {150, 30});
        }
    }
    P::PlaceAll(w.productUI[0].get(), {{"ProductIcon", {-260, 120}, {100, 100}},
                                       {"MaterialTitle", {-260, 20}, {160, 40}},
                                       {"MaterialGrid", {-225, -100}},
                                       {"ButtonAutoSelect", {0, -330}, {240, 80}}});
    // Four columns of 150 starting at the grid's x of -225 stand at -225, -75, 75 and 225, centred
    // in the panel.
    if (widgets::Grid* g = w.materialGrid.get()) {
        g->cellWidth = 150;
        g->cellHeight = 180;
        g->maxPerLine = 4;
    }
}

int MagicCube::PanelOf(K kind) {
    // Kinds numbered 6 and above share the last panel, which also keeps the index into productUI
    // and slotTitle from running past it.
    return std::min(static_cast<int>(kind), 6);
}

// The slots of a kind in the order of their roles: source or first material, target or second
// material, the ticket where there is one, and the result last. Callers index by these positions.
// The list is empty for Normal, whose slots are made per recipe.
std::vector<MagicCubeProductMaterialItem*> MagicCube::FixedSlots(K kind) const {
    auto list = [](std::initializer_list<const Slot*> refs) {
        std::vector<MagicCubeProductMaterialItem*> out;
        // A slot that is missing stays in the list as null, so the positions of those after it
        // don't shift.
        for (const Slot* r : refs) out.push_back(r->get());
        return out;
    };
    switch (kind) {
        case K::TransferReinforceA:
            return list({&sourceItem, &targetItem, &resultItem});
        case K::TransferReinforceB:
            return list({&sourceItemB, &targetItemB, &ticketItemB, &resultItemB});
        case K::MakeCrystal:
            return list({&productCrystalMaterial1, &productCrystalMaterial2, &productCrystalResult});
        case K::MakeIceCrystal:
            return list({&productIceCrystalMaterial1, &productIceCrystalMaterial2, &productIceCrystalResult});
        case K::MakeJewelOfBlessing:
            return list({&productReinforcedJewelOfBlessingMaterial1,
                         &productReinforcedJewelOfBlessingMaterial2,
                         &productReinforcedJewelOfBlessingResult});
        case K::CombineRaidItemA:
        case K::CombineRaidItemB:
            return list({&combineRaidItemMaterial1, &combineRaidItemMaterial2, &combineRaidItemResult});
        default:
            return {};
    }
}

std::vector<MagicCubeProductMaterialItem*> MagicCube::GetSlots() const {
    if (selectedMagicCubeItemType != K::Normal) return FixedSlots(selectedMagicCubeItemType);
    std::vector<MagicCubeProductMaterialItem*> out;
    // Unlike FixedSlots this leaves missing slots out, so a position here need not match the one
    // in materialItemList.
    for (const Slot& s : materialItemList)
        if (s.get()) out.push_back(s.get());
    return out;
}

void MagicCube::Show() {
    Pause();
    // Made on first use and kept, because the rows hold pointers to the recipes inside it.
    // Replacing it while rows exist would leave them pointing at freed memory.
    if (!magicCubeData) magicCubeData = std::make_unique<MagicCubeData>();
    selectedMagicCubeItemType = K::Normal;
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("매직 큐브"));
    P::SetText(buttonLabel, Locale::Text("돌리기"));
    P::SetText(productMaterialTitle, Format::Str("{0}:", Locale::Text("재료")));
    P::SetText(materialAutoSelectLabel, Locale::Text("재료\r\n자동 선택"));
    panel.SetDepthAbove(gameObject());
    // OnClick_Run switches the button off until its answer comes, so a window shown again starts
    // with it on.
    P::SetEnabled(button, true);
    if (widgets::Grid* g = materialGrid.get()) Util::DestroyChild(g->gameObject(), false);
    materialItemList.clear();
    panel.Clear();
    engine::Ref<MagicCube> self(this);
    // Showing the window twice within the delay would otherwise list the recipes twice. The delay
    // itself lets the old rows, destroyed at the end of the frame, go before new ones are added.
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (MagicCube* c = self.get()) c->AddItem();
    });
}

void MagicCube::FixedUpdate() {
    // Sets the pause again whenever the frame count is a multiple of 60, so the game does not run
    // on for long if something else has cleared it.
    if (engine::Time::frameCount() % 60 == 0) Pause();
}

void MagicCube::AddItem() {
    selectedProductItem.reset();
    productItemList.clear();
    if (magicCubeData) {
        for (const MagicCubeInfo& info : magicCubeData->productList) {
            engine::GameObject* go = P::MakeRow(panel, MagicCubeProductItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<MagicCubeProductItem>() : nullptr;
            // A row that can't be made is skipped, so productItemList may be shorter than the
            // recipe list and its positions need not match.
            if (!row) continue;
            row->Init(this, &info);
            productItemList.emplace_back(row);
        }
    }
    // The first recipe is chosen at once, so the window opens with a panel showing.
    if (!productItemList.empty()) SetSelected(productItemList.front().get());
    // Home and clip offset must be the ones LayOut gave PlaceList, both zero, or the view would
    // sit away from its place.
    panel.ResetView({0, 0, 0}, {0, 0});
}

void MagicCube::SetSelected(MagicCubeProductItem* row) {
    if (!row || !row->GetCubeInfo()) return;
    // Cancels whatever is pending, above all a ShowProductInfo from an earlier choice. Two of them
    // running after quick clicks would each add a set of slots to a Normal recipe's grid.
    CancelInvoke();
    for (const auto& ui : productUI) P::SetActive(ui, false);
    selectedMagicCubeItemType = row->GetCubeInfo()->magicCubeItemType;
    if (selectedMagicCubeItemType == K::Normal) {
        for (const Slot& s : materialItemList)
            if (s.get()) s->SetEmpty();
    } else if (selectedMagicCubeItemType != K::CombineRaidItemA &&
               selectedMagicCubeItemType != K::CombineRaidItemB) {
        for (MagicCubeProductMaterialItem* s : FixedSlots(selectedMagicCubeItemType))
            if (s) s->SetEmpty();
    }
    P::SetActive(productUI[static_cast<size_t>(PanelOf(selectedMagicCubeItemType))], true);
    if (widgets::Grid* g = materialGrid.get()) Util::DestroyChild(g->gameObject(), false);
    // The list is cleared along with the grid's children, so it holds no slots that are on their
    // way out when ShowProductInfo adds new ones.
    materialItemList.clear();
    P::SetText(assetAmount, "");
    for (const auto& r : productItemList)
        if (MagicCubeProductItem* p = r.get()) p->SetSelected(p == row);
    // Set before the delayed call, which reads the recipe from this row. A row destroyed in the
    // meantime makes ShowProductInfo return early.
    selectedProductItem = row;
    engine::Ref<MagicCube> self(this);
    Invoke("ShowProductInfo", 0.1f, [self] {
        if (MagicCube* c = self.get()) c->ShowProductInfo();
    });
}

// Fills the chosen recipe's panel. It runs only a moment after SetSelected, which has already
// shown the panel and cleared the old slots, and it appends slots for Normal without clearing, so
// it must run once per choice.
void MagicCube::ShowProductInfo() {
    const MagicCubeInfo* info = GetSelectedCubeProductInfo();
    if (!info) return;
    CraftParts::SetIcon(assetIcon, Util::GetAssetAtlas(info->productAsset),
                        Util::GetAssetSprite(info->productAsset));
    const size_t ui = static_cast<size_t>(PanelOf(info->magicCubeItemType));
    P::SetText(kindTitle[ui], info->productTitle);
    P::SetText(kindDescription[ui], info->productDescript);
    const auto& titles = slotTitle[ui];
    switch (info->magicCubeItemType) {
        case K::Normal: {
            CraftParts::SetIcon(productIcon, eAtlasType::UIIcon, info->productSprite);
            if (widgets::Grid* g = materialGrid.get()) {
                // One slot per needed material: a recipe needing 3 gets 3 slots. CheckSlots later
                // counts the filled ones against the same number.
                for (int i = 0; i < info->needMaterialCount; ++i) {
                    MagicCubeProductMaterialItem* slot = MakeSlot(g->gameObject());
                    if (!slot) continue;
                    slot->Init(this, K::Normal, 0);
                    materialItemList.emplace_back(slot);
                }
                g->Reposition();
            }
            P::SetText(assetAmount, Format::Str("{0:n0}", info->productAmount));
            return;
        }
        case K::TransferReinforceA:
        case K::TransferReinforceB: {
            P::SetText(titles[0], Locale::Text("이전할 아이템"));
            P::SetText(titles[1], Locale::Text("대상 아이템"));
            if (info->magicCubeItemType == K::TransferReinforceB)
                P::SetText(titles[2], Format::Str("{0}(x1)", Locale::Text("티켓")));
            const auto slots = FixedSlots(info->magicCubeItemType);
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i]) {
                    // The position tells the slot its role within the kind. Init goes before
                    // SetEmpty, so the slot is emptied with its kind already known.
                    slots[i]->Init(this, info->magicCubeItemType, static_cast<int>(i));
                    slots[i]->SetEmpty();
                }
            // A transfer opens with a dash in place of a price; UpdateAmountText writes the amount
            // later.
            P::SetText(assetAmount, "-");
            return;
        }
        case K::CombineRaidItemA:
        case K::CombineRaidItemB: {
            const std::string slotName = Locale::Text("아이템 {0}");
            P::SetText(titles[0], Format::Str(slotName, "A"));
            P::SetText(titles[1], Format::Str(slotName, "B"));
            // The result bears item A's name because the combination keeps A and gives it new
            // values, while B is used up; GetResultItem returns A itself.
            P::SetText(titles[2], Format::Str(slotName, "A"));
            const auto slots = FixedSlots(info->magicCubeItemType);
            for (size_t i = 0; i < slots.size(); ++i)
                if (slots[i]) {
                    slots[i]->Init(this, info->magicCubeItemType, static_cast<int>(i));
                    slots[i]->SetEmpty();
                }
            P::SetText(assetAmount, Format::Str("{0:n0}", info->productAmount));
            return;
        }
        // The crystal and jewel of blessing kinds: both materials and the product are fixed by the
        // recipe, so their names come from the catalogue. An item the catalogue doesn't find
        // leaves its title as it was.
        default: {
            ItemData* catalogue = ItemData::Instance();
            const ItemInfo::Ptr first = catalogue->GetItem(info->materialItemID, info->materialItemQuality);
            const ItemInfo::Ptr second =
                catalogue->GetItem(info->material2ItemID, info->material2ItemQuality);
            const ItemInfo::Ptr product = catalogue->GetItem(info->resultItemItemID, info->resultItemQuality);
            if (first) P::SetText(titles[0], first->GetItemName(false));
            if (second) P::SetText(titles[1], second->GetItemName(false));
            if (product) P::SetText(titles[2], product->GetItemName(false));
            const auto slots = FixedSlots(info->magicCubeItemType);
            for (size_t i = 0; i < 2 && i < slots.size(); ++i)
                if (slots[i]) {
                    slots[i]->Init(this, info->magicCubeItemType, static_cast<int>(i));
                    slots[i]->SetEmpty();
                }
            if (slots.size() > 2 && slots[2]) {
                slots[2]->Init(this, info->magicCubeItemType, 2);
                slots[2]->SetEmpty();
                // The product is shown from the start, not after the run. GetResultItem later
                // returns this same slot's item for these kinds.
                if (product) slots[2]->SetItem(product);
            }
            P::SetText(assetAmount, Format::Str("{0:n0}", info->productAmount));
            return;
        }
    }
}

void MagicCube::UpdateAmountText() {
    // Zero, which is also what no chosen recipe gives, shows as a dash.
    const int64_t need = GetNeedAmount();
    P::SetText(assetAmount, need == 0 ? "-" : Format::Str("{0:n0}", need));
}

int64_t MagicCube::GetNeedAmount() const {
    const MagicCubeInfo* info = GetSelectedCubeProductInfo();
    if (!info) return 0;
    switch (info->magicCubeItemType) {
        case K::Normal: {
            // Of the Normal recipes, just the two socket jewelry ones get the guild's discount;
            // the others cost the listed amount.
            if (info->productID != eMagicCubeProductID::SocketJewelry &&
                info->productID != eMagicCubeProductID::SocketJewelry2)
                return info->productAmount;
            const DataManager* data = DataManager::Instance();
            const float d =
                data->userData
                    ? data->userData->userGuildData.guildInfo.GetConvertJewelNeedGoldAmountDecrease()
                    : 0.0f;
            // The decrease is a fraction of the price: 0.25 off 1000 takes away 250 and leaves
            // 750. Without user data it is 0 and the full price stands.
            return info->productAmount - Util::ToLong(d * static_cast<float>(info->productAmount));
        }
        case K::TransferReinforceA: {
            const float t = static_cast<float>(GetTransformReinforceLevel());
            // The price grows with the level that will be handed over, never below 1000. Level 10
            // gives 1.5 to the power 2.6, about 2.9, so the floor of 1000 holds; level 20 gives 3
            // to the power 2.6, about 17.4, so 17 times 100 makes 1700.
            return std::max<int64_t>(1000, Util::ToLong(engine::Mathf::Pow(t * 0.15f, 2.6f)) * 100);
        }
        case K::TransferReinforceB:
            return 100;
        case K::MakeCrystal:
        case K::MakeIceCrystal:
        case K::MakeJewelOfBlessing:
        case K::CombineRaidItemA:
        case K::CombineRaidItemB:
            return info->productAmount;
        default:
            // Reached only by a kind without a price rule. CheckSlots refuses such a kind too, so
            // OnClick_Run stops before this amount is used.
            return UNKNOWN_PRICE;
    }
}

// The level the target receives: resultAmount is a percentage of the source's level, rounded up.
// With 50 and a source at level 7, 3.5 becomes 4. Price and transfer both use it, so they agree as
// long as the source's level is unchanged between them. Without a source or a recipe it is 0.
int MagicCube::GetTransformReinforceLevel() const {
    const std::shared_ptr<ItemInfo> source = GetSourceItem();
    const MagicCubeInfo* info = GetSelectedCubeProductInfo();
    if (!source || !info) return 0;
    const float level =
        static_cast<float>(info->resultAmount) * 0.01f * static_cast<float>(source->reinforceLevel);
    return static_cast<int>(std::ceil(level));
}

std::shared_ptr<ItemInfo> MagicCube::GetSourceItem() const {
    switch (selectedMagicCubeItemType) {
        case K::CombineRaidItemA:
        case K::CombineRaidItemB:
            // For the raid kinds the source is item A, the one that stays.
            return combineRaidItemMaterial1 ? combineRaidItemMaterial1->GetItem() : nullptr;
        case K::TransferReinforceA:
            return sourceItem ? sourceItem->GetItem() : nullptr;
        case K::TransferReinforceB:
            return sourceItemB ? sourceItemB->GetItem() : nullptr;
        default:
            return nullptr;
    }
}

// The second slot of the transfer and raid kinds: the item that receives the level, or item B,
// which ConsumeMaterial uses up. Null for other kinds, even though the crystal kinds do have a
// second slot.
MagicCubeProductMaterialItem* MagicCube::GetTargetMaterialItem() const {
    const auto slots = FixedSlots(selectedMagicCubeItemType);
    const bool hasTarget = selectedMagicCubeItemType == K::TransferReinforceA ||
                           selectedMagicCubeItemType == K::TransferReinforceB ||
                           selectedMagicCubeItemType == K::CombineRaidItemA ||
                           selectedMagicCubeItemType == K::CombineRaidItemB;
    return hasTarget && slots.size() > 1 ? slots[1] : nullptr;
}

MagicCubeProductMaterialItem* MagicCube::GetResultMaterialItem() const {
    const auto slots = FixedSlots(selectedMagicCubeItemType);
    // The result is last in each fixed list, at position 2 or, where a ticket comes before it, 3.
    // Normal has no result slot, hence null.
    return slots.empty() ? nullptr : slots.back();
}

MagicCubeProductMaterialItem* MagicCube::GetTicketMaterialItem() const {
    return selectedMagicCubeItemType == K::TransferReinforceB ? ticketItemB.get() : nullptr;
}

MagicCubeProductMaterialItem* MagicCube::GetMaterial1Item() const {
    const auto slots = FixedSlots(selectedMagicCubeItemType);
    const bool crystal = selectedMagicCubeItemType == K::MakeCrystal ||
                         selectedMagicCubeItemType == K::MakeIceCrystal ||
                         selectedMagicCubeItemType == K::MakeJewelOfBlessing;
    // The kind test comes first, as indexing is valid only for a kind with fixed slots; the entry
    // itself can still be null.
    return crystal ? slots[0] : nullptr;
}

MagicCubeProductMaterialItem* MagicCube::GetMaterial2Item() const {
    // A first material proves that the kind has fixed slots, so position 1 exists. It also means
    // that a missing first slot hides the second one.
    return GetMaterial1Item() ? FixedSlots(selectedMagicCubeItemType)[1] : nullptr;
}

const MagicCubeInfo* MagicCube::GetSelectedCubeProductInfo() const {
    const MagicCubeProductItem* row = selectedProductItem.get();
    return row ? row->GetCubeInfo() : nullptr;
}

bool MagicCube::IsEnableButton() const {
    const widgets::Button* b = button.get();
    return b && b->isEnabled();
}

// The items now lying in the slots, for Normal and the two transfer kinds. Other kinds give an
// empty list.
MagicCube::ItemList MagicCube::GetExcludeItemList() const {
    ItemList out;
    auto add = [&out](const MagicCubeProductMaterialItem* s) {
        if (s && s->GetItem()) out.push_back(s->GetItem());
    };
    switch (selectedMagicCubeItemType) {
        case K::Normal:
            for (const Slot& s : materialItemList) add(s.get());
            break;
        case K::TransferReinforceA:
        case K::TransferReinforceB: {
            const auto slots = FixedSlots(selectedMagicCubeItemType);
            // Just source and target count; the ticket and result slots are not listed.
            add(slots[0]);
            add(slots[1]);
            break;
        }
        default:
            break;
    }
    return out;
}

void MagicCube::OnClick_AutoSelectMaterial() {
    SoundManager::PlayButtonClick();
    const MagicCubeInfo* info = GetSelectedCubeProductInfo();
    // The run button doubles as the busy mark: while it is off during the server check, the slots
    // must not change. The test for an empty list also guards front() below, as the slots appear
    // only after a short delay.
    if (!IsEnableButton() || !info || materialItemList.empty()) return;
    // The slots of a Normal recipe are all set up alike, so the first one stands for them all when
    // looking for candidates.
    const InventoryManager::CellList cells = CubeItemSelect::GetCandidates(*materialItemList.front(), false);
    if (cells.empty()) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::NoItemInInventory, 2.3f);
        return;
    }
    // Emptied only once there are candidates, so a search that finds nothing leaves the player's
    // own choice in place.
    for (const Slot& s : materialItemList)
        if (s.get()) s->SetEmpty();
    // A negative count would turn into a huge size_t, so it is raised to 0 first. With 5
    // candidates and a need of 3, the first 3 are taken; with 2 candidates, the third slot stays
    // empty and CheckSlots will refuse the run.
    const size_t n = std::min(cells.size(), static_cast<size_t>(std::max(info->needMaterialCount, 0)));
    for (size_t i = 0; i < n && i < materialItemList.size(); ++i)
        if (Item* cell = cells[i].get(); cell && materialItemList[i].get())
            materialItemList[i]->SetItem(cell->itemInfo);
}

// Decides whether the run may start and tells the player why not. The caller must have made sure
// that a recipe is chosen, because info is used without a test. For Normal and the transfers,
// success also hides the slots' remove buttons, so the materials stay put during the run.
bool MagicCube::CheckSlots() {
    const MagicCubeInfo* info = GetSelectedCubeProductInfo();
    InventoryManager* bag = InventoryManager::Instance();
    auto fail = [](eToastMessage message) {
        Toast::Show(eToastType::CenterMessage, message, 2.3f);
        return false;
    };
    auto filled = [](const MagicCubeProductMaterialItem* s) { return s && !s->IsEmpty(); };
    switch (selectedMagicCubeItemType) {
        case K::Normal: {
            int count = 0;
            for (const Slot& s : materialItemList) count += filled(s.get()) ? 1 : 0;
            if (count < info->needMaterialCount) return fail(eToastMessage::NotEnoughMaterial);
            // Room is needed here and for the crystal kinds because their product goes into the
            // bag. Transfers and raid combinations change items the player already holds, so they
            // skip this test.
            if (bag->IsFullInventory()) return fail(eToastMessage::FullInventory);
            for (const Slot& s : materialItemList)
                if (s.get()) s->SetShowRemoveButton(false);
            return true;
        }
        case K::TransferReinforceA:
        case K::TransferReinforceB: {
            const auto slots = FixedSlots(selectedMagicCubeItemType);
            const bool ticket = selectedMagicCubeItemType == K::TransferReinforceB;
            // The ticket is asked for only in the second transfer kind; in the first, position 2
            // is the result slot, which is empty at this point.
            if (!filled(slots[0]) || !filled(slots[1]) || (ticket && !filled(slots[2])))
                return fail(eToastMessage::NotEnoughMaterial);
            for (size_t i = 0; i < (ticket ? 3u : 2u); ++i) slots[i]->SetShowRemoveButton(false);
            return true;
        }
        case K::MakeCrystal:
        case K::MakeIceCrystal:
        case K::MakeJewelOfBlessing: {
            MagicCubeProductMaterialItem* m1 = GetMaterial1Item();
            MagicCubeProductMaterialItem* m2 = GetMaterial2Item();
            // A slot holds one item as a sample while the recipe may need many, so the bag's count
            // is what matters. The filled tests come first because GetItem is dereferenced right
            // after them.
            if (!filled(m1) || !filled(m2) || bag->GetItemCount(*m1->GetItem()) < info->needMaterialCount ||
                bag->GetItemCount(*m2->GetItem()) < info->needMaterial2Count)
                return fail(eToastMessage::NotEnoughMaterial);
            if (bag->IsFullInventory()) return fail(eToastMessage::FullInventory);
            return true;
        }
        case K::CombineRaidItemA:
        case K::CombineRaidItemB: {
            const auto slots = FixedSlots(selectedMagicCubeItemType);
            if (!filled(slots[0]) || !filled(slots[1])) return fail(eToastMessage::NotEnoughMaterial);
            return true;
        }
        default:
            return false;
    }
}

void MagicCube::OnClick_Run() {
    SoundManager::PlayButtonClick();
    Pause();
    const MagicCubeInfo* info = GetSelectedCubeProductInfo();
    // The recipe test must stay on the left, since CheckSlots relies on it.
    if (!info || !CheckSlots()) return;
    DataManager* data = DataManager::Instance();
    // Taken after the slots are checked, as a transfer's price depends on the source item in them.
    const int64_t price = GetNeedAmount();
    if (!data->IsEnoughAsset(info->productAsset, price)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, info->productAsset,
                                            price, true);
        return;
    }
    if (selectedMagicCubeItemType == K::MakeCrystal || selectedMagicCubeItemType == K::MakeIceCrystal ||
        selectedMagicCubeItemType == K::MakeJewelOfBlessing) {
        ConsumeMaterial();
        // These kinds have no progress box, so the result slot's amount is refreshed here, after
        // the product has gone into the bag.
        if (MagicCubeProductMaterialItem* product = GetResultMaterialItem()) product->UpdateAmount();
        return;
    }
    // Stays off until OnResult, so a second click can't send another request or open a second box.
    P::SetEnabled(button, false);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

void MagicCube::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    // Answers to other calls are ignored, so they neither switch the button on nor open the box.
    if (apiType != eServerAPIType::JustCheckConnect) return;
    if (result != eServerResult::OK) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::NeedToConnect, 2.3f);
    } else {
        Pause();
        // Nothing has been paid or used up so far; the box receives this window as its argument.
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::MagicCubeProgress, this);
    }
    // Done on failure as well, so the player can try again once connected.
    P::SetEnabled(button, true);
    ShowRemoveButtons();
}

void MagicCube::ShowRemoveButtons() {
    for (const Slot* s : {&sourceItem, &targetItem, &sourceItemB, &targetItemB, &ticketItemB})
        if (s->get()) (*s)->SetShowRemoveButton(false);
    for (const Slot& s : materialItemList)
        if (s.get()) s->SetShowRemoveButton(true);
}

void MagicCube::ConsumeMaterial() {
    const MagicCubeInfo* info = GetSelectedCubeProductInfo();
    if (!info) return;
    DataManager* data = DataManager::Instance();
    // Paid before the switch, because a transfer's price is worked out from the source's level,
    // which the transfer below sets to 0.
    data->UpdateAsset(info->productAsset, -GetNeedAmount());
    InventoryManager* bag = InventoryManager::Instance();
    switch (selectedMagicCubeItemType) {
        case K::Normal:
            // Starts from zero on each run, or the levels of earlier jewels would raise the next
            // result.
            totalMaterialReinforceLevel = 0;
            if (info->resultItemType == eItemType::Material) {
                MagicCubeProductMaterialItem* first =
                    materialItemList.empty() ? nullptr : materialItemList.front().get();
                // A Material recipe uses up the whole stack in the first slot. The count is stored
                // before the stack goes, as GetResultItem multiplies it into the yield.
                materialCount = first && first->GetItem() ? first->GetItem()->count : 0;
                if (first) first->ConsumeItem(materialCount, true);
            } else if (info->resultItemType == eItemType::Jewel) {
                for (const Slot& s : materialItemList) {
                    MagicCubeProductMaterialItem* slot = s.get();
                    if (!slot || !slot->GetItem()) continue;
                    // The level is added up before the jewel is consumed; GetResultItem makes the
                    // new jewel's level from this sum.
                    totalMaterialReinforceLevel += slot->GetItem()->reinforceLevel;
                    slot->ConsumeItem(1, true);
                }
            }
            return;
        case K::TransferReinforceA:
        case K::TransferReinforceB: {
            const auto slots = FixedSlots(selectedMagicCubeItemType);
            const ItemInfo::Ptr source = slots[0]->GetItem();
            const ItemInfo::Ptr target = slots[1]->GetItem();
            if (!source || !target) return;
            // Must be read before the levels change: once the source is at 0, the answer would be
            // 0 too.
            const int level = GetTransformReinforceLevel();
            target->SetReinforceLevel(level);
            source->SetReinforceLevel(0);
            // The inventory cells showing these two items are refreshed; an item without a cell is
            // passed over.
            for (const ItemInfo::Ptr& changed : {target, source})
                if (Item* cell = changed->itemSlot.get()) cell->UpdateInfo();
            // Looked up by the target's id and quality and given the same level, so GetResultItem
            // still has an item to return after the slots are emptied.
            prevResultItem = ItemData::Instance()->GetItem(target->itemID, target->itemQuality);
            if (prevResultItem) prevResultItem->SetReinforceLevel(level);
            // The ticket goes before the loop below, while its slot still holds it.
            if (selectedMagicCubeItemType == K::TransferReinforceB) slots[2]->ConsumeItem(1, true);
            for (MagicCubeProductMaterialItem* s : slots) s->SetEmpty();
            return;
        }
        case K::MakeCrystal:
        case K::MakeIceCrystal:
        case K::MakeJewelOfBlessing: {
            if (MagicCubeProductMaterialItem* m = GetMaterial1Item())
                m->ConsumeItem(info->needMaterialCount, false);
            if (MagicCubeProductMaterialItem* m = GetMaterial2Item())
                m->ConsumeItem(info->needMaterial2Count, false);
            if (ItemInfo::Ptr product =
                    ItemData::Instance()->GetItem(info->resultItemItemID, info->resultItemQuality))
                bag->AddItem(*product, 1);
            return;
        }
        case K::CombineRaidItemA:
        case K::CombineRaidItemB:
            // Only item B is used up. Item A stays in its slot, where GetResultItem takes it to
            // draw new values.
            if (MagicCubeProductMaterialItem* b = GetTargetMaterialItem()) b->ConsumeItem(1, true);
            return;
        default:
            return;
    }
}

// Hands out the result of a run, and does more than read: a Normal recipe adds its product to the
// bag and a raid combination draws new values, so it must be called once per run, after
// ConsumeMaterial. Null when no recipe is chosen or the item can't be had.
std::shared_ptr<ItemInfo> MagicCube::GetResultItem() {
    const MagicCubeInfo* info = GetSelectedCubeProductInfo();
    if (!info) return nullptr;
    ItemData* catalogue = ItemData::Instance();
    InventoryManager* bag = InventoryManager::Instance();
    switch (selectedMagicCubeItemType) {
        case K::Normal: {
            if (info->resultItemType == eItemType::Material) {
                ItemInfo::Ptr product = catalogue->GetItem(info->resultItemItemID, info->resultItemQuality);
                if (!product) return nullptr;
                // A yield of 2 per material and a stack of 5 make 10, put into the bag one by one.
                const int total = info->resultAmount * materialCount;
                for (int i = 0; i < total; ++i) bag->AddItem(*product, 1);
                // Set after the adding, so that the returned item carries the whole yield as its
                // count.
                product->count = total;
                return product;
            }
            ItemInfo::Ptr jewel = catalogue->GetRandomJewel(info->resultItemQuality);
            if (!jewel) return nullptr;
            // A recipe with no level of its own passes on a third of the summed levels: 10, 11 and
            // 12 make 33 and so 11. The division drops the rest, 5 giving 1, and the result is
            // held to 0..60. Otherwise the jewel keeps the level it came with.
            if (info->materialReinfoceLevel == 0)
                jewel->SetReinforceLevel(std::clamp(totalMaterialReinforceLevel / 3, 0, 60));
            bag->AddItem(jewel);
            return jewel;
        }
        case K::TransferReinforceA:
        case K::TransferReinforceB:
            // The item ConsumeMaterial stored; the transfer itself is already done, so nothing is
            // added to the bag.
            return prevResultItem;
        case K::CombineRaidItemA:
        case K::CombineRaidItemB: {
            MagicCubeProductMaterialItem* a = combineRaidItemMaterial1.get();
            ItemInfo::Ptr itemA = a ? a->GetItem() : nullptr;
            if (!itemA) return nullptr;
            // Item A is changed in place and is already the player's, so there is no AddItem. Its
            // old raid values are unset before new ones are drawn.
            itemA->SetUnsetRaidItem();
            catalogue->SetRaidItemRandomValue(*itemA);
            itemA->SetData();
            return itemA;
        }
        default: {
            // For the crystal kinds this is the product ShowProductInfo put into the result slot.
            MagicCubeProductMaterialItem* product = GetResultMaterialItem();
            return product ? product->GetItem() : nullptr;
        }
    }
}
