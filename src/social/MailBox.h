#pragma once
// The mail box window: one row per local mail, latest expiry first, each collected on its own. Collected
// rewards are applied at once; the window stack forces a save when the window closes after a collect.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class MailBoxItem;

class MailBox : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float ROWS_DELAY = 0.1f;  // seconds before the rows are made
    static inline bool needToForceSave = false;  // something was collected since the window opened

    ItemWindowParts::List list;  // panel, grid and scroll spring
    engine::Ref<widgets::Label> title, info, buttonGetAllLabel;
    engine::Ref<widgets::Button> buttonGetAll;
    std::vector<engine::Ref<MailBoxItem>> mailList;  // the rows of this opening
    bool addedItem = false;

    void Show() override;
    void AddItem();
    void UpdateInfo();  // the empty-state text and the get-all button follow the rows still shown
    void OnClick_GetAll();  // collects every mail shown
    void ResetView();

    static void RegisterTemplate();  // the window "Prefabs/MessageBox/MailBox" and its row
};
