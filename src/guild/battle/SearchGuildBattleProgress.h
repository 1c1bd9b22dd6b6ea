#pragma once
// The window that covers the screen while a guild battle row looks for an opponent: "searching" with
// 0 to 5 dots, one more every 0.3 s, then either closed by the row when the battle starts or showing the
// failure with an OK button. The game driver is paused while it is shown.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
}

class SearchGuildBattleProgress : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float DOT_SECONDS = 0.3f;
    static constexpr int MAX_DOTS = 5;

    engine::Ref<widgets::Label> search, complete, ok;
    engine::Ref<engine::GameObject> buttonContainer;
    std::string defaultMessage;
    int progressCount = 0;
    float sumTime = 0;
    bool isShow = false;

    static SearchGuildBattleProgress* Instance();  // the window stack's window of this kind
    static void RegisterTemplate();

    void Show() override;
    void UpdateSearchString();
    void DoComplete(const std::string& message);
    void OnClick_Close();
    void DoClose();

protected:
    void FixedUpdate() override;
};
