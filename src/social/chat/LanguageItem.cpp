/*
 * Runs one language button of the chat: it picks the flag and code to show and turns clicks into
 * channel changes. Init fills the button, and UpdateButton then chooses between flag and plus mark
 * from the default mark and the code. A click on an inactive button passes its code to the current
 * ChatManager. The plus mark, or a click on an active extra button, opens the SelectLanguage
 * window with this item's key, and a confirmed pick comes back through OnResult.
 */
#include "social/chat/LanguageItem.h"

#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/chat/ChatManager.h"
#include "social/chat/SelectLanguage.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace P = ItemWindowParts;

void LanguageItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* b = go->AddComponent<LanguageItem>();
        engine::Ref<LanguageItem> self(b);
        widgets::Button* flag = P::Button(go, "Icon", [self] {
            if (LanguageItem* l = self.get()) l->OnClick_ChangeLang();
        });
        b->icon = flag->gameObject()->GetComponent<widgets::Sprite>();
        b->label = P::Label(go, "Label");
        b->activeFrame = P::Object(go, "ActiveFrame");
        widgets::Button* plus = P::Button(go, "Plus", [self] {
            if (LanguageItem* l = self.get()) l->OnClick_Plus();
        });
        b->plusObject = plus->gameObject();
        return go;
    });
}

std::string LanguageItem::FlagName() const {
    const widgets::Sprite* s = icon.get();
    return s ? s->spriteName() : std::string();
}

void LanguageItem::Init(bool isDefault, const std::string& code, const std::string& storeKey) {
    defaultButton = isDefault;
    lang = code;
    key = storeKey;
    P::SetText(label, lang);
    // The sprite name is the code in lower case, with two exceptions: "EN" shows "us", and "CN"
    // shows "tw" or "hk" for a player located there. With location "tw", code "CN" gets flag "tw"
    // while lang stays "CN".
    std::string flag = SelectLanguage::ToLower(lang);
    if (lang == "EN") {
        flag = "us";
    } else if (lang == "CN") {
        const UserData* user = DataManager::Instance()->userData.get();
        const std::string location = user ? SelectLanguage::ToUpper(user->userSaveData.location) : std::string();
        if (location == "TW" || location == "HK") flag = SelectLanguage::ToLower(location);
    }
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(flag);
    P::SetActive(activeFrame, false);
    UpdateButton();
}

void LanguageItem::UpdateButton() {
    // A default button keeps its flag even with an empty code; an extra button without a code
    // shows just the plus mark.
    const bool showFlag = defaultButton || !lang.empty();
    if (widgets::Sprite* s = icon.get()) s->gameObject()->SetActive(showFlag);
    if (widgets::Label* l = label.get()) l->gameObject()->SetActive(showFlag);
    P::SetActive(plusObject, !showFlag);
}

void LanguageItem::SetActiveLanguage(bool active) {
    P::SetActive(activeFrame, active);
    // Switching off writes nothing, so the stored language stays that of the button last switched
    // on.
    if (active) engine::Settings::SetString(ChatManager::GetLanguageKey(), lang);
}

bool LanguageItem::IsActive() const { return P::IsActive(activeFrame); }

void LanguageItem::OnClick_ChangeLang() {
    SoundManager::PlayButtonClick();
    if (IsActive()) {
        if (!defaultButton) MessageBoxManager::Instance()->Show(this, eMessageBoxType::SelectLanguage, key);
        return;
    }
    if (ChatManager* chat = ChatManager::Current()) chat->ChangeLangeuage(lang);
}

void LanguageItem::OnClick_Plus() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SelectLanguage, key);
}

void LanguageItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::SelectLanguage || result != eMessageBoxResult::Confirm) return;
    // The window writes its pick under this shared language key before it closes with Confirm, so
    // the new code is read from there.
    lang = engine::Settings::GetString(ChatManager::GetLanguageKey());
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(SelectLanguage::ToLower(lang));
    P::SetText(label, lang);
    UpdateButton();
    if (ChatManager* chat = ChatManager::Current()) chat->ChangeLangeuage(lang);
}
