#pragma once
// The block list window: the blocked players, oldest first, each with its unblock button. An unblocked
// row only hides; the rows are made again at the next opening.
#include <memory>
#include <vector>

#include "core/PoolingObjectInfo.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "social/BlockListManager.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class ChatBlockList;

class ChatBlockListItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "ChatBlockListItem";
    static constexpr float SHOW_DELAY = 0.2f;

    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickname, date, buttonUnblockText;
    engine::Ref<ChatBlockList> parent;
    BlockListInfo info;

    void Init(ChatBlockList* window, const BlockListInfo& entry);
    void OnClick_UserInfo();
    void OnClick_Unblock();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};

class ChatBlockList : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float ROWS_DELAY = 0.1f;

    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title;
    std::vector<std::shared_ptr<PoolingObjectInfo>> poiList;  // the rows of the last opening

    void Show() override;
    void AddItem();
    void GridReposition();
    std::vector<ChatBlockListItem*> Rows() const;  // the rows of this opening still shown

    static void RegisterTemplate();  // the window "Prefabs/MessageBox/ChatBlockList" and its row
};
