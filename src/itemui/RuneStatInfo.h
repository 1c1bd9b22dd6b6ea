#pragma once
// The rune stat window ("통합 룬 스텟 정보", window RuneStatInfo): the summed stats of the active rune page,
// one row per stat type, computed when it opens.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class RuneStatInfo : public engine::Behaviour, public iWindowShow<> {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info, abbLabel, realLabel;

    void Show() override;
    void AddItem();
    void ResetView();

    static void RegisterTemplate();  // "Prefabs/MessageBox/RuneStatInfo"
};
