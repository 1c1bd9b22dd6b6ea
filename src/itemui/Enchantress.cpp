/*
 * Runs the crafting of magic scrolls, from a fixed recipe table to the payment. Init builds the
 * recipes, AddItem turns them into rows, SetSelectItem shows the details of one and AddItem2
 * builds its material rows. A click on the craft button checks the holdings and asks the server
 * for a connection check; a good answer leads to DoProduct, which rolls the grade and opens the
 * result window. Payment is a separate step, DoConsumeItem, which works from currentEnchantInfo
 * and the material rows, so both must still stand for the crafted recipe by then.
 */
#include "itemui/Enchantress.h"

#include <cmath>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "itemui/EnchantressItem.h"
#include "itemui/EnchantressScrollItem.h"
#include "itemui/ShowResultItem.h"
#include "player/DataManager.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;
using I = eItemID;

namespace {

// The texts are keys that go through Locale::Text at the moment of use. The minor and major
// abilities are the two ends of the percentage range shown to the player; the normal grade needs
// no entry.
struct EnchantKind {
    eEnchantID id;
    std::string_view name, weapon, effect;  // Korean source texts
    eItemAbility minor, major;
};
// The weapon word here and the weaponType set in Init are separate entries for the same enchant,
// so a change to one needs the same change in the other.
constexpr EnchantKind kKinds[] = {
    {eEnchantID::Splash, Locale::Key("스플래쉬"), Locale::Key("검"),
     Locale::Key("단일 타겟 공격 시 대상의 1.5 반경 스플래쉬 데미지(데미지의 {0}%)"), eItemAbility::Splash,
     eItemAbility::Splash3},
    {eEnchantID::Frozen, Locale::Key("빙결"), Locale::Key("지팡이"),
     Locale::Key("단일 타겟 공격 시 대상의 1.5 반경 공격 속도 및 시전 속도 {0}% 감소(3초 동안)"),
     eItemAbility::Frozen, eItemAbility::Frozen3},
    {eEnchantID::Piercing, Locale::Key("피어싱"), Locale::Key("활"),
     Locale::Key("공격 시 {0}% 확률로 대상 관통"), eItemAbility::Piercing, eItemAbility::Piercing3},
};

// Gives null for None or an id without an entry; the callers turn that into an empty text or 0.
const EnchantKind* KindOf(eEnchantID id) {
    for (const EnchantKind& k : kKinds)
        if (k.id == id) return &k;
    return nullptr;
}

AssetInfoClass Material(I id, int amount) {
    AssetInfoClass a;
    a.assetType = eAssetType::Item;
    a.itemID = id;
    a.amount = amount;
    return a;
}

// The step of 3 per grade means two enchants whose ids differ by 3 would share scroll ids: the
// higher one's minor scroll would be the lower one's normal scroll.
constexpr int kScrollBase = 10064;  // scroll id = base + enchant (minor), + 3 (normal), + 6 (major)

}  // namespace

// The row templates are registered along with the window because AddItem and AddItem2 create their
// rows by template name.
void Enchantress::RegisterTemplate() {
    EnchantressScrollItem::RegisterTemplate();
    EnchantressItem::RegisterTemplate();
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Enchantress",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "Enchantress");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<Enchantress>();
                                    // The click handler holds this reference instead of the raw
                                    // pointer, so a click after the component is gone does
                                    // nothing.
                                    engine::Ref<Enchantress> self(w);
                                    w->mainPanel = go;
                                    w->title = P::Label(body, "Title");
                                    w->panel[0] = P::MakeList(body, "RecipeList", 1);
                                    w->panel[1] = P::MakeList(body, "MaterialList", 4);
                                    w->icon = P::Sprite(body, "Icon");
                                    w->productTitle = P::Label(body, "ProductTitle");
                                    w->desc = P::Label(body, "Desc");
                                    w->rate = P::Label(body, "Rate");
                                    w->material = P::Label(body, "Material");
                                    w->productButton = P::Button(body, "ButtonProduct", [self] {
                                        if (Enchantress* e = self.get()) e->OnClick_Product();
                                    });
                                    // This label is looked up inside the button's own object, so
                                    // the button has to exist first.
                                    w->productButtonLabel = P::Label(w->productButton->gameObject(), "Label");
                                    // The three recipes at the top; the chosen one's picture, name, effect and
                                    // odds under them, its four materials in a line, the craft button last.
                                    P::PlaceAll(body, {{"Title", {0, 560}, {400, 60}},
                                                       {"Icon", {-260, 150}, {100, 100}},
                                                       {"ProductTitle", {60, 180}, {480, 40}},
                                                       {"Desc", {60, 120}, {480, 60}},
                                                       {"Rate", {0, 50}, {600, 40}},
                                                       {"Material", {-260, -10}, {160, 40}},
                                                       {"ButtonProduct", {0, -420}, {260, 80}}});
                                    // From 500 down to 260 is 240, the height of three recipe rows
                                    // of 80. From -40 down to -300 is 260, one material row, whose
                                    // four cells of 170 take the same 680 width as a recipe row.
                                    P::PlaceList(w->panel[0], {0, 0}, {0, 0}, 500, 260, {680, 80});
                                    P::PlaceList(w->panel[1], {0, 0}, {0, 0}, -40, -300, {170, 260});
                                    return go;
                                });
}

// Appends to enchantList, so a second call would double the recipes. The order here is the order
// of the rows, and the first recipe is the one selected on opening.
void Enchantress::Init() {
    const int kinds[3][2] = {{static_cast<int>(eEnchantID::Splash), static_cast<int>(eWeaponType::Sword)},
                             {static_cast<int>(eEnchantID::Frozen), static_cast<int>(eWeaponType::Staff)},
                             {static_cast<int>(eEnchantID::Piercing), static_cast<int>(eWeaponType::Bow)}};
    const char* sprites[3] = {"scroll_splash3", "scroll_frozen3", "scroll_piercing3"};
    // Kinds, sprites and materials are matched by index alone: a new recipe needs an entry at the
    // same place in all three, and a higher loop bound.
    const std::vector<AssetInfoClass> materials[3] = {
        {Material(I::LivingFire, 30), Material(I::DemonCrystal, 30), Material(I::DarkStone, 40),
         Material(I::AncientParchment, 30)},
        {Material(I::AncientIce, 30), Material(I::DemonCrystal, 50), Material(I::DarkStone, 40),
         Material(I::AncientParchment, 30)},
        {Material(I::FruitOfLife, 40), Material(I::DemonCrystal, 30), Material(I::DarkStone, 40),
         Material(I::AncientParchment, 30)}};
    for (int i = 0; i < 3; ++i) {
        // The chances are not set here, so each recipe keeps the defaults of EnchantInfo: 1 major,
        // 20 normal and therefore 79 minor.
        EnchantInfo info;
        info.enchantID = static_cast<eEnchantID>(kinds[i][0]);
        info.spriteName = sprites[i];
        info.weaponType = static_cast<eWeaponType>(kinds[i][1]);
        info.materialList = materials[i];
        info.needAmount = 5000;
        // Rows and currentEnchantInfo later point at elements of this vector. Adding a recipe
        // after AddItem has run could move the elements and leave those pointers dangling.
        enchantList.push_back(std::move(info));
    }
    P::List recipes = panel[0];
    recipes.Clear();
    engine::Ref<Enchantress> self(this);
    Invoke("AddItem", 0.1f, [self] {
        if (Enchantress* e = self.get()) e->AddItem();
    });
}

void Enchantress::Show() {
    for (const P::List& l : panel) l.SetDepthAbove(gameObject());
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("마법 부여사"));
    P::SetText(productButtonLabel, Locale::Text("제작"));
    panel[0].Clear();
    engine::Ref<Enchantress> self(this);
    // Init or an earlier Show may still have a fill waiting, and two fills would list each recipe
    // twice. The cancel goes by name, so it has to come before the new Invoke or it would drop
    // that one too.
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (Enchantress* e = self.get()) e->AddItem();
    });
}

// Drops only the references to the old rows; the panel itself is emptied beforehand by Init or
// Show.
void Enchantress::AddItem() {
    enchantressScrollItems.clear();
    for (const EnchantInfo& info : enchantList) {
        engine::GameObject* go = P::MakeRow(panel[0], EnchantressScrollItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<EnchantressScrollItem>() : nullptr;
        if (!row) continue;
        row->Init(this, &info);
        enchantressScrollItems.emplace_back(row);
    }
    // Selecting the first row also starts the fill of the material list, so each opening begins at
    // the first recipe that got a row.
    if (!enchantressScrollItems.empty()) SetSelectItem(enchantressScrollItems.front().get());
    panel[0].ResetView({0, 0, 0}, {0, 0});
}

void Enchantress::SetSelectItem(EnchantressScrollItem* row) {
    if (!row || !row->GetEnchantInfo()) return;
    currentEnchantInfo = row->GetEnchantInfo();
    // Rows are compared by address, so marking the new one clears the mark on the others in the
    // same pass.
    for (const auto& r : enchantressScrollItems)
        if (EnchantressScrollItem* s = r.get()) s->SetSelected(s == row);
    const EnchantInfo& info = *currentEnchantInfo;
    CraftParts::SetIcon(icon, eAtlasType::UIIcon, info.spriteName);
    P::SetText(productTitle, GetTitle(info.enchantID, false));
    P::SetText(desc, GetDesc(info.enchantID));
    // With the default chances the numbers read 1%, 20% and 79%; the last is what the other two
    // leave of 100.
    P::SetText(rate, Format::Str("{0}: {1}({2}%), {3}({4}%), {5}({6}%)", Locale::Text("재작 확률"),
                                 Locale::Text("상급"), info.majorPercentage, Locale::Text("중급"),
                                 info.normalPercentage, Locale::Text("하급"), info.GetMinorPercentage()));
    P::SetText(material, Format::Str("{0}:", Locale::Text("재료")));
    panel[1].Clear();
    engine::Ref<Enchantress> self(this);
    // Picking another recipe within the 0.1 seconds replaces the waiting fill. AddItem2 reads
    // currentEnchantInfo when it runs, so it builds the rows of the latest choice.
    CancelInvoke("AddItem2");
    Invoke("AddItem2", 0.1f, [self] {
        if (Enchantress* e = self.get()) e->AddItem2();
    });
}

void Enchantress::AddItem2() {
    enchantressItemList.clear();
    if (currentEnchantInfo) {
        for (const AssetInfoClass& asset : currentEnchantInfo->materialList) {
            engine::GameObject* go = P::MakeRow(panel[1], EnchantressItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<EnchantressItem>() : nullptr;
            if (!row) continue;
            row->Init(asset);
            enchantressItemList.emplace_back(row);
        }
    }
    // Comes after the loop because the material check asks the rows just built.
    UpdateProductButton();
    panel[1].ResetView({0, 0, 0}, {0, 0});
}

// The answer comes from the material rows, not from the recipe, so it speaks for the recipe whose
// rows are in the list.
bool Enchantress::IsEnoughMaterials() const {
    for (const auto& r : enchantressItemList)
        if (const EnchantressItem* row = r.get(); row && !row->IsEnoughItem()) return false;
    return true;
}

void Enchantress::UpdateMaterialsAmount() {
    for (const auto& r : enchantressItemList)
        if (EnchantressItem* row = r.get()) row->UpdateAmount();
}

void Enchantress::UpdateInfo() {
    UpdateMaterialsAmount();
    UpdateProductButton();
}

void Enchantress::UpdateProductButton() {
    const bool enabled =
        currentEnchantInfo && IsEnoughMaterials() &&
        DataManager::Instance()->IsEnoughAsset(eAssetType::Jewel, currentEnchantInfo->needAmount);
    P::SetEnabled(productButton, enabled);
}

// The pointer leads into enchantList and is null when no recipe has this id, as before Init; the
// three percentage getters then answer 0.
const EnchantInfo* Enchantress::GetEnchantInfo(eEnchantID enchantID) const {
    for (const EnchantInfo& info : enchantList)
        if (info.enchantID == enchantID) return &info;
    return nullptr;
}

int Enchantress::GetMajorDropPercentage(eEnchantID id) const {
    const EnchantInfo* info = GetEnchantInfo(id);
    return info ? info->majorPercentage : 0;
}
int Enchantress::GetNormalDropPercentage(eEnchantID id) const {
    const EnchantInfo* info = GetEnchantInfo(id);
    return info ? info->normalPercentage : 0;
}
int Enchantress::GetMinorDropPercentage(eEnchantID id) const {
    const EnchantInfo* info = GetEnchantInfo(id);
    return info ? info->GetMinorPercentage() : 0;
}

void Enchantress::OnClick_Product() {
    SoundManager::PlayButtonClick();
    if (!currentEnchantInfo) return;
    // Holdings are checked again at the click, as they may have changed since the button was last
    // updated. Materials come first, so a player short of both sees only the material message.
    if (!IsEnoughMaterials()) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::NotEnoughMaterial, 2.3f);
        return;
    }
    if (!DataManager::Instance()->IsEnoughAsset(eAssetType::Jewel, currentEnchantInfo->needAmount)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel,
                                            static_cast<int64_t>(currentEnchantInfo->needAmount), true);
        return;
    }
    GameManager::Instance()->pause = true;
    // Switched off before the request goes out, to keep a second click from starting another craft
    // while the answer is pending. A failed check sets it again from the holdings.
    P::SetEnabled(productButton, false);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::JustCheckConnect);
}

void Enchantress::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::JustCheckConnect) return;
    // Nothing has been rolled or paid at this point, so a failed connection needs no refund.
    if (result != eServerResult::OK) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::NeedToConnect, 2.3f);
        UpdateProductButton();
        return;
    }
    DoProduct();
}

// With 1 and 20, roll 0 is major, rolls 1 to 20 are normal and 21 to 99 minor. The second limit is
// the sum 21, not 20, which keeps the normal share at a full 20 rolls.
eItemID Enchantress::GetScrollItemID(const EnchantInfo& info, int roll) {
    int grade = 0;  // minor
    if (roll < info.majorPercentage)
        grade = 2;
    else if (roll < info.majorPercentage + info.normalPercentage)
        grade = 1;
    return static_cast<eItemID>(kScrollBase + static_cast<int>(info.enchantID) + 3 * grade);
}

// The grade is settled here, before the result window opens, and the window receives the finished
// scroll. The quality is S for all grades; the grade lies in the item id alone.
void Enchantress::DoProduct() {
    if (!currentEnchantInfo) return;
    const int roll = engine::Random::Range(0, 100);
    ItemInfo::Ptr scroll =
        ItemData::Instance()->GetItem(GetScrollItemID(*currentEnchantInfo, roll), eItemQuality::S);
    if (!scroll) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowResultItem, scroll);
}

// Takes the materials through the rows and the jewels as a negative change, here -5000. It does
// not check the holdings again but relies on the checks in OnClick_Product.
void Enchantress::DoConsumeItem() {
    for (const auto& r : enchantressItemList)
        if (EnchantressItem* row = r.get()) row->ConsumeItem();
    if (currentEnchantInfo)
        DataManager::Instance()->UpdateAsset(eAssetType::Jewel, -currentEnchantInfo->needAmount);
    UpdateInfo();
}

// Whichever box closes and whatever the answer, the holdings may have changed meanwhile, so counts
// and button are refreshed.
void Enchantress::OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) {
    UpdateInfo();
}

// For Splash the long form is "무기(검) 마법 부여-스플래쉬" in the source texts, the short one "마법 부여-스플래쉬".
// It reads the constant table, so it works before Init.
std::string Enchantress::GetTitle(eEnchantID enchantID, bool needShort) {
    const EnchantKind* kind = KindOf(enchantID);
    if (!kind) return "";
    const std::string name = Locale::Text(kind->name);
    if (needShort) return Format::Str("{0}-{1}", Locale::Text("마법 부여"), name);
    return Format::Str("{0}({1}) {2}-{3}", Locale::Text("무기"), Locale::Text(kind->weapon),
                       Locale::Text("마법 부여"), name);
}

std::string Enchantress::GetDesc(eEnchantID enchantID) {
    const EnchantKind* kind = KindOf(enchantID);
    if (!kind) return "";
    const std::string range =
        Format::Str("{0}~{1}", GetMinAbilityPercentage(enchantID), GetMaxAbilityPercentage(enchantID));
    const std::string damage = Format::Str("{0} {1}%", Locale::Text("데미지 증가"), range);
    // The effect text is translated first and filled afterwards, because its key contains the {0}
    // itself. The same range stands in the effect and in the damage increase.
    return Format::Str("{0}, {1}", Format::Str(Locale::Text(kind->effect), range), damage);
}

// The factor is a fraction, and floor drops what is left below a whole percent: 0.155 would show
// as 15.
int Enchantress::GetMinAbilityPercentage(eEnchantID enchantID) {
    const EnchantKind* kind = KindOf(enchantID);
    return kind ? static_cast<int>(std::floor(ItemInfo::GetItemAbilityValueFactor(kind->minor) * 100.0f)) : 0;
}

int Enchantress::GetMaxAbilityPercentage(eEnchantID enchantID) {
    const EnchantKind* kind = KindOf(enchantID);
    return kind ? static_cast<int>(std::floor(ItemInfo::GetItemAbilityValueFactor(kind->major) * 100.0f)) : 0;
}
