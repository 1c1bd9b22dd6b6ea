#pragma once
// What a region mine collection brought, shown as item slots; the materials themselves are in the mail box.
// The window saves to the server 1.4 s after it was filled, whether or not it is still open.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/ItemInfo.h"
#include "server/AssetInfoClass.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Grid;
class Label;
}  // namespace widgets

class GetIceKingdomMine : public engine::Behaviour, public iWindowShow<const std::vector<AssetInfoClass>&> {
public:
    static constexpr float ROWS_DELAY = 0.1f;
    static constexpr float SAVE_DELAY = 1.4f;  // after the rows are shown

    engine::Ref<widgets::Label> ok;
    engine::Ref<widgets::Grid> grid;
    std::vector<ItemInfo::Ptr> itemList;

    static void RegisterTemplate();  // "Prefabs/MessageBox/GetIceKingdomMine"
    void Show(const std::vector<AssetInfoClass>& list) override;
    void ShowItem();
    void Save();
    void OnClick_Get();
};
