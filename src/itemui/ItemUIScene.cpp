/*
 * Makes the item windows available to the rest of the game in two steps. RegisterTemplates stores
 * a builder for each row and window under a path, so that a window can later be created from its
 * kind, and Build creates the lasting screens under the UI root. Windows are built from their
 * templates on demand, whereas the bag, the storage and the artifact screen exist from Build on.
 */
#include "itemui/ItemUIScene.h"

#include "core/MainMenu.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "itemui/AllEquipment.h"
#include "itemui/AllEquipmentItem.h"
#include "itemui/ExcludeItemSetting.h"
#include "itemui/ExcludeItemSettingItem.h"
#include "itemui/InventorySlot.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemSell.h"
#include "itemui/ItemSellFilter.h"
#include "itemui/ItemSellItem.h"
#include "itemui/ItemShop.h"
#include "itemui/ItemShopItem.h"
#include "itemui/ItemSortOption.h"
#include "itemui/RuneStatInfo.h"
#include "itemui/RuneStatInfoItem.h"
#include "itemui/SingleItemSell.h"
#include "itemui/SocketItemSelect.h"
#include "itemui/SocketItemSelectItem.h"
#include "itemui/StorageItemSell.h"
#include "itemui/StorageItemSellFilter.h"
#include "itemui/StorageItemSellItem.h"
#include "itemui/StorageUI.h"
#include "ui/MessageBoxManager.h"
// crafting: enchantress, magic cube, smithy, artifacts
#include "itemui/ArtifactShop.h"
#include "itemui/ArtifactUI.h"
#include "itemui/CubeItemSelect.h"
#include "itemui/Enchantress.h"
#include "itemui/MagicCube.h"
#include "itemui/MagicCubeProgress.h"
#include "itemui/MyArtifactList.h"
#include "itemui/Smithy.h"
#include "itemui/SelectEnchantScroll.h"
#include "itemui/ShowResultItem.h"

// Reinforce, promotion, synthesis, conversion and the upgrade information.
#include "itemui/ContinuityReinforce.h"
#include "itemui/ItemConvert.h"
#include "itemui/ItemPromotion.h"
#include "itemui/ItemPromotionProgress.h"
#include "itemui/ItemReinforce.h"
#include "itemui/ItemReinforceTest.h"
#include "itemui/ItemSynthesis.h"
#include "itemui/ItemUpgradeInfo.h"
#include "itemui/ReinforceProgress.h"
#include "itemui/SynthesisItemSelect.h"
#include "itemui/UpgradeLimitReinforceLevel.h"
#include "ui/WindowAssets.h"

namespace ItemUIScene {

namespace {

// Registers a window unless its path is already taken, so a repeated call keeps the first builder.
// `kind` must be the same name that W::RegisterTemplate appends to the prefix; with a different
// one the test would look at the wrong path and the window would be registered again.
template <class W>
void RegisterWindow(const char* kind) {
    if (!engine::Templates::Exists(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + kind)) W::RegisterTemplate();
}

}  // namespace

void RegisterTemplates() {
    // The automatic magic extraction window opens without being filled: a plain window of its kind.
    if (const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AutoMagicExtractionItem";
        !engine::Templates::Exists(path))
        engine::Templates::Register(path, [](engine::GameObject* parent) {
            return WindowAssets::MakeWindow(parent, "AutoMagicExtractionItem");
        });
    // The row templates are registered without a test here, so what a second call does with them
    // is up to each of these functions.
    InventorySlot::RegisterTemplates();
    ItemSellItem::RegisterTemplate();
    ExcludeItemSettingItem::RegisterTemplate();
    StorageItemSellItem::RegisterTemplate();
    ItemShopItem::RegisterTemplate();
    AllEquipmentItem::RegisterTemplate();
    RuneStatInfoItem::RegisterTemplate();
    SocketItemSelectItem::RegisterTemplate();
    // A new window needs its line in this list, with the kind spelled as in its own
    // RegisterTemplate: ItemSortOption, for example, registers the prefix followed by
    // "ItemSortOption".
    RegisterWindow<ItemSortOption>("ItemSortOption");
    RegisterWindow<ItemSellFilter>("ItemSellFilter");
    RegisterWindow<ItemSell>("ItemSell");
    RegisterWindow<ExcludeItemSetting>("ExcludeItemSetting");
    RegisterWindow<SingleItemSell>("SingleItemSell");
    RegisterWindow<StorageItemSell>("StorageItemSell");
    RegisterWindow<StorageItemSellFilter>("StorageItemSellFilter");
    RegisterWindow<ItemShop>("ItemShop");
    RegisterWindow<AllEquipment>("AllEquipment");
    RegisterWindow<RuneStatInfo>("RuneStatInfo");
    RegisterWindow<SocketItemSelect>("SocketItemSelect");
    // crafting: enchantress, magic cube, smithy, artifacts
    RegisterWindow<Enchantress>("Enchantress");
    RegisterWindow<ShowResultItem>("ShowResultItem");
    RegisterWindow<SelectEnchantScroll>("SelectEnchantScroll");
    RegisterWindow<MagicCube>("MagicCube");
    RegisterWindow<CubeItemSelect>("CubeItemSelect");
    RegisterWindow<MagicCubeProgress>("MagicCubeProgress");
    RegisterWindow<Smithy>("Smithy");
    RegisterWindow<ArtifactShop>("ArtifactShop");
    RegisterWindow<MyArtifactList>("MyArtifactList");

    // Reinforce, promotion, synthesis, conversion and the upgrade information.
    RegisterWindow<ItemReinforce>("ItemReinforce");
    RegisterWindow<ReinforceProgress>("ReinforceProgress");
    RegisterWindow<ItemReinforceTest>("ItemReinforceTest");
    RegisterWindow<UpgradeLimitReinforceLevel>("UpgradeLimitReinforceLevel");
    RegisterWindow<ContinuityReinforce>("ContinuityReinforce");
    RegisterWindow<ItemPromotion>("ItemPromotion");
    RegisterWindow<ItemPromotionProgress>("ItemPromotionProgress");
    // The synthesis window opens three others by kind: SynthesisItemSelect for the second item,
    // ItemShop for materials and ItemPromotionProgress for the change itself. Their registrations
    // in this function belong with this one.
    RegisterWindow<ItemSynthesis>("ItemSynthesis");
    RegisterWindow<SynthesisItemSelect>("SynthesisItemSelect");
    RegisterWindow<ItemConvert>("ItemConvert");
    // The rows of this window are not registered here; ItemUpgradeInfo::AddItem registers their
    // template itself before it creates the first row.
    RegisterWindow<ItemUpgradeInfo>("ItemUpgradeInfo");
}

// Needs the main menu instance, since it writes into its menuContent. Each call creates new
// objects and replaces the two tab entries, so it is not repeatable in the way RegisterTemplates
// is.
void Build(engine::GameObject* uiRoot) {
    engine::GameObject* bag = engine::GameObject::Create("InventoryUI", uiRoot);
    bag->AddComponent<InventoryUI>();
    // The enum value serves as the index of the tab, so the order of eMainManu decides which tab
    // shows the bag.
    MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::Inventory)] = bag;
    // The storage gets no entry in menuContent: it is created under the same root but is not a tab
    // of the main menu.
    engine::GameObject::Create("StorageUI", uiRoot)->AddComponent<StorageUI>();
    // crafting: the artifact tab of the main menu
    engine::GameObject* artifacts = engine::GameObject::Create("ArtifactUI", uiRoot);
    artifacts->AddComponent<ArtifactUI>();
    MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::Artifact)] = artifacts;
}

}  // namespace ItemUIScene
