#pragma once
// One jewel package of the guild gift window: its picture, title, amount and price; choosing it opens the
// member page.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
struct StoreInfo;
class GuildGift;

class GuildGiftItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildGiftItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, desc, buttonLabel;
    engine::Ref<GuildGift> parent;
    StoreInfo* item = nullptr;  // the package, a record of the player's store catalogue

    void Init(GuildGift* parent, StoreInfo* item);
    StoreInfo* GetStoreInfo() const { return item; }
    void OnClick_Select();

    static void RegisterTemplate();
};
