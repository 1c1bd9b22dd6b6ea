#pragma once
// One guild mark of the creation and management windows' mark lists: its picture and selection frame.
// A tap hands the row to the window that owns it.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Sprite;
}
class CreateGuild;
class GuildMarkItem;

// The window a mark row reports its tap to: the creation window, and the management window (GuildManage),
// which implements it to take the rows it makes with Init(this, mark).
class iGuildMarkOwner {
public:
    virtual ~iGuildMarkOwner() = default;
    virtual void SetSelectIcon(GuildMarkItem* item) = 0;
};

class GuildMarkItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildMarkItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<engine::GameObject> selectFrame;  // shown: selected
    engine::Ref<CreateGuild> createGuild;
    engine::Ref<engine::Behaviour> guildManage;   // the management window (an iGuildMarkOwner)
    int index = 0;                                 // the mark, 1 to 49

    void Init(CreateGuild* owner, int markIndex);  // not selected
    // The management window's row: selected exactly when it is the mark of the player's guild.
    void Init(engine::Behaviour* manageWindow, int markIndex);
    void SetSelect(bool select);
    bool IsSelected() const;
    int GetIndex() const { return index; }
    void OnClick_Select();

    static void RegisterTemplate();

private:
    void SetIcon(int markIndex);
};
