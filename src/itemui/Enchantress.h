#pragma once
// The enchantress (window Enchantress): turns four rare materials and 5000 jewels into one magic scroll of a
// rolled grade. The hellfire screen of the world map opens it. The craft is paid and saved in the result
// window (ShowResultItem), which mails the scroll. It also owns the enchant titles item names use.
//
// The component sits on its window of the stack and is the one instance from the moment it wakes, so
// the recipe table (built once at start-up) lives as long as the window stack.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "itemui/EnchantInfo.h"
#include "itemui/ItemWindowParts.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class EnchantressItem;
class EnchantressScrollItem;
class ItemInfo;
enum class eItemID : int32_t;

class Enchantress : public SingletonMono<Enchantress>,
                    public iWindowShow<>,
                    public iMessageBox,
                    public iWWWResult {
public:
    engine::Ref<engine::GameObject> mainPanel;
    std::array<ItemWindowParts::List, 2> panel;  // 0 the recipes, 1 the materials
    engine::Ref<widgets::Label> title, productTitle, desc, rate, material, productButtonLabel;
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Button> productButton;
    std::vector<EnchantInfo> enchantList;
    const EnchantInfo* currentEnchantInfo = nullptr;
    std::vector<engine::Ref<EnchantressScrollItem>> enchantressScrollItems;
    std::vector<engine::Ref<EnchantressItem>> enchantressItemList;

    void Init();  // the recipe table; once, from the game driver's start-up
    void Show() override;
    void AddItem();
    void AddItem2();
    void SetSelectItem(EnchantressScrollItem* row);
    bool IsEnoughMaterials() const;
    void UpdateMaterialsAmount();
    void UpdateInfo();
    void UpdateProductButton();
    const EnchantInfo* GetEnchantInfo(eEnchantID enchantID) const;
    int GetMajorDropPercentage(eEnchantID enchantID) const;
    int GetNormalDropPercentage(eEnchantID enchantID) const;
    int GetMinorDropPercentage(eEnchantID enchantID) const;

    void OnClick_Product();
    void DoProduct();
    void DoConsumeItem();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    // The scroll a roll r (0..99) of the recipe gives: major below majorPercentage, normal below major +
    // normal, else minor.
    static eItemID GetScrollItemID(const EnchantInfo& info, int roll);
    // Short "마법 부여-<kind>"; long "무기(<weapon>) 마법 부여-<kind>"; empty for None.
    static std::string GetTitle(eEnchantID enchantID, bool needShort);
    static std::string GetDesc(eEnchantID enchantID);
    static int GetMinAbilityPercentage(eEnchantID enchantID);
    static int GetMaxAbilityPercentage(eEnchantID enchantID);

    static void RegisterTemplate();  // "Prefabs/MessageBox/Enchantress" and its two row templates

protected:
    void Awake() override { SetInstance(this); }
};
