#pragma once
// One language channel button of the chat panel: a fixed channel, or the player's extra channel whose
// country is stored under its key (a plus mark while it has none).
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class LanguageItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "LanguageItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> label;
    engine::Ref<engine::GameObject> activeFrame, plusObject;
    std::string lang;
    bool defaultButton = true;
    std::string key;

    void Init(bool isDefault, const std::string& code, const std::string& storeKey);
    void UpdateButton();
    void SetActiveLanguage(bool active);
    bool IsActive() const;
    const std::string& GetLanguage() const { return lang; }
    std::string FlagName() const;  // the sprite of the flag shown
    void OnClick_ChangeLang();
    void OnClick_Plus();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();
};
