#pragma once
// Who has shown the player respect, in the server's order; rows open that player's profile.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/PvPRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class RespectLog : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title;

    void Show() override;
    void SetData(const RespectLogClass& log);
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();  // the window and its row "RespectLogItem"
};

class RespectLogItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "RespectLogItem";

    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickname, date;
    RespectLogInfoClass log;

    void Init(const RespectLogInfoClass& log);
    void OnClick_Item();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
