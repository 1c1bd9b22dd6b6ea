#pragma once
// The smithy (window Smithy): makes the five reinforced materials from a basic material of the bag, an ore
// of the kingdom storage and a few jewels. The forge buttons of the world map open it. All on the phone;
// the change goes with the next periodic save.
#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class SmithyProductItem;
class SmithyProductMaterialItem;
enum class eItemID : int32_t;

class Smithy : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    ItemWindowParts::List panel;  // the product list
    engine::Ref<widgets::Label> title, assetAmount, buttonLabel, productTitle, productDescription,
        productMaterialTitle;
    engine::Ref<widgets::Sprite> assetIcon, productIcon;
    std::array<engine::Ref<SmithyProductMaterialItem>, 2> productMaterialItems;  // bag, storage
    std::vector<engine::Ref<SmithyProductItem>> smithyProductItemList;
    engine::Ref<SmithyProductItem> selectedSmithyProductItem;

    static const std::array<eItemID, 5>& GetProductList();  // in the order the list shows them

    void Show() override;
    void AddItem();
    void SetSelected(SmithyProductItem* row);
    void ShowProductInfo();
    void UpdateProductInfo();
    void OnClick_Product();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/Smithy" and its row templates
};
