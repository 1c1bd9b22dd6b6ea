#pragma once
// One guild battle of the log: the other guild, the attacker, the battle kind and date, won or lost and
// the rating it moved (none on the defence tab).
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class GuildBattleLogItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildBattleLogItem";

    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickname, attacker, description, result, rating;
    GuildBattleLogInfoClass log;
    eBattleLogType battleLogType{};

    static void RegisterTemplate();
    void Init(const GuildBattleLogInfoClass& entry, eBattleLogType type);
    void OnClick_GuildInfo();
    void OnClick_Attacker();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
