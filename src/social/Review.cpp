/*
 * Asks the player for a store rating and offers three ways out. The template supplies the labels
 * and buttons, and Show fills in the texts at each opening. The later and close buttons only hand
 * their answer to the window stack, while the rate button also opens the store page.
 */
#include "social/Review.h"

#include "core/DeploymentConfig.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "phone/Links.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void Review::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Review";
    if (engine::Templates::Exists(path)) return;
    // Runs for each window made from the template, so the Ref below belongs to that one window.
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Review");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Review>();
        engine::Ref<Review> self(w);
        w->title = P::Label(body, "Title");
        w->content = P::Label(body, "Content");
        // Needs no Ref to the window, since the handler talks to the manager alone; the rate
        // button calls a method of this window and has to check that it still exists.
        widgets::Button* later = P::Button(body, "ButtonCancel", [] { MessageBoxManager::Instance()->OnClick_Cancel(); });
        // This field and the one for the rate button hold the labels, not the buttons, because
        // Show only changes their texts.
        w->cancel = P::Label(later->gameObject(), "Label");
        widgets::Button* rate = P::Button(body, "ButtonReview", [self] {
            if (Review* r = self.get()) r->OnClick_Review();
        });
        w->review = P::Label(rate->gameObject(), "Label");
        // The rate button above the window's answer row, where the later button stands.
        widgets::Layout::Place(w->title->gameObject(), {0, 470}, {480, 60});
        widgets::Layout::Place(w->content->gameObject(), {0, 150}, {600, 400});
        widgets::Layout::Place(rate->gameObject(), {0, -430}, {240, 72});
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void Review::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("평점 남기기"));
    }
    // Each sentence is looked up on its own and then joined with line breaks. The Korean text is
    // what Locale::Text receives, so rewording a sentence here also changes what is looked up.
    P::SetText(content, Locale::Text("방해해서 미안해요.") + "\r\n" +
                            Locale::Text("혹시 조금만 시간 내셔서 평점 남겨주실 수 있을까요?") + "\r\n" +
                            Locale::Text("많은 분들이 게임에 함께 할 수 있도록 평점 남겨주시면 감사하겠습니다. ^^") + "\r\n" +
                            Locale::Text("저희는 더욱 재밌는 게임으로 보답하겠습니다."));
    P::SetText(cancel, Locale::Text("다음에.."));
    P::SetText(review, Locale::Text("평점 남기기"));
}

// The store page is opened first, then the window closes with Confirm as its result, whether or
// not a rating is given.
void Review::OnClick_Review() {
    SoundManager::PlayButtonClick();
    phone::Links::Open(DeploymentConfig::Get().storePageUrl);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
