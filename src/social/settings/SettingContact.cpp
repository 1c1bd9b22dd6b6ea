/*
 * Builds and runs the contact window, whose two tabs offer a request form sent to the game server
 * and a button that opens a mail link. RegisterTemplate stores a builder that makes the widgets
 * and ties the buttons to the component; Show then fills in the texts and opens the first tab. A
 * send goes through two input checks, locks the send button and hands the request to WWWManager
 * with this window as receiver, and OnResult unlocks the button and closes the window on success.
 * The mail tab makes no server call: it builds a link and passes it to phone::Links.
 */
#include "social/settings/SettingContact.h"

#include <cctype>

#include "core/DeploymentConfig.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "phone/Links.h"
#include "player/DataManager.h"
#include "server/EventRequests.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/TextInput.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

namespace {

// Puts a sprite, a touch box and a TextInput on the same named object and binds its "Label" as the
// text's label; both inputs of the write tab are made this way.
widgets::TextInput* Field(engine::GameObject* body, const std::string& name) {
    engine::GameObject* go = P::Object(body, name);
    go->AddComponent<widgets::Sprite>();
    go->AddComponent<widgets::TouchBox>();
    auto* field = go->AddComponent<widgets::TextInput>();
    field->label = P::Label(go, "Label");
    return field;
}

void CenterToast(const std::string& text) { Toast::Show(eToastType::CenterMessage, text, 0, 2.3f); }

// A mail link's query value: everything but unreserved characters percent-encoded.
std::string Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned char because std::isalnum is undefined for negative values
    // and c >> 4 must stay within 0 to 15 to index the digit table. A space, 0x20, gives the
    // digits 2 and 0 and so becomes %20; a character of several bytes gets one escape for each
    // byte.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

void SettingContact::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SettingContact";
    // A repeated call returns here, so the builder registered first stays in use.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SettingContact");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SettingContact>();
        engine::Ref<SettingContact> self(w);
        // Turns a member function into a click handler. The handler copies self and h, because it
        // outlives this builder call, and it drops the click when the Ref no longer yields a
        // component.
        auto tap = [self](void (SettingContact::*h)()) {
            return [self, h] {
                if (SettingContact* c = self.get()) (c->*h)();
            };
        };
        w->title = P::Label(body, "Title");
        for (int i = 0; i < 2; ++i) {
            widgets::Button* b = P::Button(body, "Tab" + std::to_string(i),
                                           tap(i == 0 ? &SettingContact::OnClick_Tab1 : &SettingContact::OnClick_Tab2));
            w->tabButton[i] = b;
            w->tabSprite[i] = b->gameObject()->GetComponent<widgets::Sprite>();
            w->tabLabel[i] = P::Label(b->gameObject(), "Label");
            // The index pairs button, sprite, label and content: ShowTab(0) shows TabContent0 and
            // ShowTab(1) shows TabContent1.
            w->tabContent[i] = engine::Ref<engine::GameObject>(P::Object(body, "TabContent" + std::to_string(i)));
        }
        // The widgets of a tab are made under its content object, not under the body, so ShowTab
        // can switch a whole tab by that one object.
        engine::GameObject* write = w->tabContent[0].get();
        w->email = P::Label(write, "Email");
        w->content = P::Label(write, "Content");
        w->inputEmail = Field(write, "InputEmail");
        w->inputContent = Field(write, "InputContent");
        w->sendButton = P::Button(write, "SendButton", tap(&SettingContact::OnClick_Send));
        w->sendButtonLabel = P::Label(w->sendButton->gameObject(), "Label");
        engine::GameObject* mail = w->tabContent[1].get();
        w->sendEmailContent = P::Label(mail, "SendEmailContent");
        // Only the label of this button is kept in the window, for Show to fill; unlike the send
        // button it is not disabled later, so a local pointer is enough.
        widgets::Button* sendEmail = P::Button(mail, "SendEmail", tap(&SettingContact::OnClick_SendEmail));
        w->sendEmailLabel = P::Label(sendEmail->gameObject(), "Label");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The two tabs below the title; the write tab's fields one below the other, its send button under them.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 470}, {480, 60});
        L::Place(w->tabButton[0]->gameObject(), {-120, 390}, {220, 70});
        L::Place(w->tabButton[1]->gameObject(), {120, 390}, {220, 70});
        L::Place(w->email->gameObject(), {0, 300}, {600, 40});
        L::Place(w->inputEmail->gameObject(), {0, 240}, {600, 64});
        L::Place(w->content->gameObject(), {0, 170}, {600, 40});
        L::Place(w->inputContent->gameObject(), {0, -20}, {600, 320});
        L::Place(w->sendButton->gameObject(), {0, -260}, {240, 72});
        L::Place(w->sendEmailContent->gameObject(), {0, 150}, {600, 200});
        L::Place(sendEmail->gameObject(), {0, -100}, {240, 72});
        return go;
    });
}

void SettingContact::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("문의하기"));
    }
    P::SetText(tabLabel[0], Locale::Text("문의 작성"));
    P::SetText(tabLabel[1], Locale::Text("이메일 발송"));
    P::SetText(email, Format::Str("{0}:", Locale::Text("이메일 주소")));
    P::SetText(content, Format::Str("{0}:", Locale::Text("내용")));
    P::SetText(sendButtonLabel, Locale::Text("문의 전송하기"));
    P::SetText(sendEmailLabel, Locale::Text("이메일 작성"));
    // The translated sentence itself contains the {0}, so each language can put the address where
    // its grammar wants it.
    P::SetText(sendEmailContent,
               Format::Str(Locale::Text("모바일에서 문의 작성이 불편하신 분들은 {0} 으로 이메일을 보내주세요."),
                           DeploymentConfig::Get().supportEmail));
    // The address is the one OnClick_Send stored under EMAIL_KEY, while the request text starts
    // empty each time the window is shown.
    if (widgets::TextInput* i = inputEmail.get()) i->SetValue(engine::Settings::GetString(EMAIL_KEY), false);
    if (widgets::TextInput* i = inputContent.get()) i->SetValue("", false);
    ShowTab(0);
}

// Expects 0 or 1; another index would leave both contents hidden and both tabs drawn as off.
void SettingContact::ShowTab(int index) {
    for (int i = 0; i < 2; ++i) {
        P::SetActive(tabContent[i], i == index);
        const char* sprite = i == index ? "tab_on" : "tab_off";
        if (widgets::Sprite* s = tabSprite[i].get()) s->SetSpriteName(sprite);
        // The button has a sprite name of its own, so it is changed together with the sprite
        // component and the two agree on the tab's state.
        if (widgets::Button* b = tabButton[i].get()) b->normalSprite = sprite;
    }
}

void SettingContact::OnClick_Tab1() {
    SoundManager::PlayButtonClick();
    ShowTab(0);
}

void SettingContact::OnClick_Tab2() {
    SoundManager::PlayButtonClick();
    ShowTab(1);
}

void SettingContact::OnClick_Send() {
    SoundManager::PlayButtonClick();
    // A missing input counts as empty text, which the checks below then refuse.
    const std::string mail = inputEmail ? inputEmail->value() : "";
    const std::string text = inputContent ? inputContent->value() : "";
    // The address only needs an '@' somewhere: "a" gets the toast, "a@b" goes on. Both checks come
    // before the button is locked, so a refused input leaves it usable.
    if (mail.empty() || mail.find('@') == std::string::npos) return CenterToast(Locale::Text("이메일 주소를 입력해주세요."));
    if (text.empty()) return CenterToast(Locale::Text("문의 내용을 작성해주세요."));
    // Locked before the call, so a second tap cannot send the same request again while the answer
    // is pending. OnResult is the place that unlocks it.
    P::SetEnabled(sendButton, false);
    // Stored before the answer arrives, so the address is remembered even when the send fails.
    engine::Settings::SetString(EMAIL_KEY, mail);
    RequestContactClass request;
    request.userID = DataManager::GetUserID();
    request.email = mail;
    request.contact = text;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::SendContact, request.ToJson());
}

void SettingContact::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    // Answers to other API types are ignored and must not unlock the button.
    if (apiType != eServerAPIType::SendContact) return;
    // Comes before the result check because the button has to return after a failure as well as
    // after a success.
    P::SetEnabled(sendButton, true);
    if (result != eServerResult::OK) {
        // Shows nothing for this type: the player sees the send button come back, the texts kept.
        SystemPopupManager::Instance()->Show(eSystemPopupType::RetryConnectToServer, "", "", "", "", "");
        return;
    }
    CenterToast(Locale::Text("문의가 발송되었습니다."));
    // Reached only on success; after a failure the window stays open for another try.
    CloseOwnMessageBox(eMessageBoxType::SettingContact, eMessageBoxResult::Confirm);
}

// Only the subject is encoded; the address goes into the link as the configuration gives it. The
// space between the two subject words arrives as %20.
std::string SettingContact::MailLink() {
    const std::string subject = Format::Str("{0} {1}", Locale::Text("세이블랜턴"), Locale::Text("문의"));
    return "mailto:" + DeploymentConfig::Get().supportEmail + "?subject=" + Encode(subject);
}

void SettingContact::OnClick_SendEmail() {
    SoundManager::PlayButtonClick();
    phone::Links::Open(MailLink());
}
