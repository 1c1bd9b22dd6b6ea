/*
 * Builds the nickname form, checks the typed name and stores it in the player's data. Make creates
 * the labels, the input field and the button, and has to run before Check, which measures the name
 * in the label made there. Clear empties the field, and StoreNickname is a separate step that does
 * no checking itself.
 */
#include "social/settings/NicknameParts.h"

#include "core/Locale.h"
#include "core/UtilKeys.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "social/settings/TypedText.h"
#include "ui/Toast.h"
#include "widgets/TextInput.h"
#include "widgets/TouchBox.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void NicknameParts::Make(engine::GameObject* body, std::function<void()> onOk) {
    title = P::Label(body, "Title");
    info = P::Label(body, "Info");
    nicknameLabel = P::Label(body, "NicknameLabel");
    engine::GameObject* input = P::Object(body, "NicknameInput");
    input->AddComponent<widgets::Sprite>();
    input->AddComponent<widgets::TouchBox>();
    auto* field = input->AddComponent<widgets::TextInput>();
    widgets::Label* label = P::Label(input, "Label");
    // Check compares printed widths with fixed limits, so another font size changes which names
    // are accepted.
    label->SetFontSize(FONT_SIZE);
    // Lets the label grow with its text, so the measured width is that of the whole name.
    label->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
    label->SetSupportEncoding(false);  // a typed bracket is printed, never read as a colour
    field->label = label;
    nickname = label;
    nicknameInput = field;
    button = P::Button(body, "Button", std::move(onOk));
    buttonLabel = P::Label(button->gameObject(), "Label");
    // Title, the request and the field's caption from the top; the field and under it the button.
    namespace L = widgets::Layout;
    L::Place(title->gameObject(), {0, 300}, {480, 60});
    L::Place(info->gameObject(), {0, 200}, {600, 80});
    L::Place(nicknameLabel->gameObject(), {0, 110}, {300, 40});
    L::Place(input, {0, 30}, {500, 80});
    L::Place(label->gameObject(), {0, 0}, {480, 60});
    L::Place(button->gameObject(), {0, -120}, {240, 72});
    L::Place(buttonLabel->gameObject(), {0, 0}, {220, 40});
}

// Fills text with the typed name and judges it by printed width, not by its number of characters,
// so wide letters use up the limit sooner. A width equal to either limit passes; a refusal shows a
// toast.
bool NicknameParts::Check(std::string& text) const {
    if (!TypedText::Check(nicknameInput.get(), text)) return false;
    float width = 0;
    if (widgets::Label* l = nickname.get()) {
        l->SetText(text);
        width = l->printedSize().x;
    }
    auto refuse = [](const std::string& text) {
        Toast::Show(eToastType::CenterMessage, text, 0, 2.3f);
        return false;
    };
    if (width < MIN_WIDTH) return refuse(Locale::Text("닉네임이 너무 짧습니다."));
    if (width > MAX_WIDTH) return refuse(Locale::Text("닉네임이 너무 깁니다."));
    return true;
}

void NicknameParts::Clear() const {
    if (widgets::TextInput* i = nicknameInput.get()) i->SetValue("", false);
}

void StoreNickname(const std::string& text) {
    DataManager* data = DataManager::Instance();
    UserData* user = data->userData.get();
    if (!user) return;
    // The name must be in the user data before the save below; without user data nothing is
    // stored.
    user->userSaveData.nickName = text;
    data->ForceSaveData(false, false, false);
    Util::SaveAccountNickname(user->GetNickName());
}
