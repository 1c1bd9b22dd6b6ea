/*
 * Shows a price next to the held amount of one currency and takes the payment. The registered
 * builder creates the widgets and connects the buttons. Show stores the currency and price in
 * asset and amount, and the later steps work from those two fields: UpdateButton to enable OK,
 * OnClick_Purchase to test and pay. Cancel goes straight to the manager without touching the
 * currency. The plus button opens a further message box with this question as its caller.
 */
#include "ui/NeedAssetQuestion.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/HudScene.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void NeedAssetQuestion::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "NeedAssetQuestion",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "NeedAssetQuestion");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* box = go->AddComponent<NeedAssetQuestion>();
                                    // The button handlers capture this Ref and test it on each
                                    // press, so a press after the component is gone does nothing.
                                    engine::Ref<NeedAssetQuestion> self(box);
                                    box->title = WindowAssets::MakeLabel(body, "Title");
                                    box->message = WindowAssets::MakeLabel(body, "Message");
                                    box->needTitle = WindowAssets::MakeLabel(body, "NeedTitle");
                                    box->haveTitle = WindowAssets::MakeLabel(body, "HaveTitle");
                                    box->needAmountLabel = WindowAssets::MakeLabel(body, "NeedAmount");
                                    box->haveAmountLabel = WindowAssets::MakeLabel(body, "HaveAmount");
                                    for (size_t i = 0; i < box->assetIcon.size(); ++i)
                                        box->assetIcon[i] = engine::GameObject::Create("AssetIcon" + std::to_string(i), body)
                                                                ->AddComponent<widgets::Sprite>();
                                    widgets::Button* ok = WindowAssets::MakeButton(body, "ButtonOK", [self] {
                                        if (NeedAssetQuestion* b = self.get()) b->OnClick_Purchase();
                                    });
                                    box->buttonOK = ok;
                                    // The label is a child of the button, so it can only be made
                                    // once the button exists; the cancel label follows the same
                                    // order.
                                    box->okLabel = WindowAssets::MakeLabel(ok->gameObject(), "Label");
                                    widgets::Button* cancel = WindowAssets::MakeButton(
                                        body, "ButtonCancel", [] { MessageBoxManager::Instance()->OnClick_Cancel(); });
                                    box->cancelLabel = WindowAssets::MakeLabel(cancel->gameObject(), "Label");
                                    WindowAssets::MakeButton(body, "ButtonPlus", [self] {
                                        if (NeedAssetQuestion* b = self.get()) b->OnClick_PurchaseAsset();
                                    });
                                    return go;
                                });
}

void NeedAssetQuestion::Show(eAssetType type, int64_t price, const std::string& titleText, const std::string& messageText,
                             const std::string& cancel, const std::string& ok) {
    // Stored before anything else because UpdateButton, at the end, reads the fields and not the
    // parameters. Left until later, it would judge OK by the previous question's price.
    asset = type;
    amount = price;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(titleText);
    }
    // Both icons show the same currency. The atlas is set before the sprite name, since the name
    // refers to a picture in that atlas.
    for (const auto& ref : assetIcon) {
        if (widgets::Sprite* s = ref.get()) {
            s->atlas = HudScene::GetAtlas(Util::GetAssetAtlas(type));
            s->SetSpriteName(Util::GetAssetSprite(type));
        }
    }
    if (widgets::Label* l = message.get()) l->SetText(messageText);
    if (widgets::Label* l = needTitle.get()) l->SetText(Locale::Text("필요량:"));
    if (widgets::Label* l = haveTitle.get()) l->SetText(Locale::Text("보유량:"));
    if (widgets::Label* l = needAmountLabel.get()) l->SetText(ExtensionMethods::ToNumberFormat(price));
    if (widgets::Label* l = haveAmountLabel.get())
        l->SetText(ExtensionMethods::ToNumberFormat(DataManager::Instance()->GetAssetAmount(type)));
    if (widgets::Label* l = cancelLabel.get()) l->SetText(cancel);
    if (widgets::Label* l = okLabel.get()) l->SetText(ok);
    // The guide arrow points at OK only while the HeroPurchase mission is the current one, and
    // only if the button exists.
    if (MissionManager::GetCurrentMissionID() == eMissionID::HeroPurchase && buttonOK)
        SelectArrow::DoShow(buttonOK->gameObject(), GUIDE_ARROW_DEPTH);
    UpdateButton();
}

void NeedAssetQuestion::UpdateButton() {
    // With a price of 500 and 300 held, OK is disabled. It is called again from OnResult, so
    // currency gained while another box was open can enable it.
    if (widgets::Button* b = buttonOK.get()) b->SetIsEnabled(DataManager::Instance()->IsEnoughAsset(asset, amount));
}

void NeedAssetQuestion::OnClick_Purchase() {
    SoundManager::PlayButtonClick();
    // The held amount may have fallen since the question opened.
    if (!DataManager::Instance()->IsEnoughAsset(asset, amount)) {
        // Nothing is deducted and the question stays open, with OK now matching the lower amount.
        UpdateButton();
        return;
    }
    if (widgets::Button* b = buttonOK.get()) b->SetIsEnabled(false);  // one payment per question
    // The change is signed, so a price of 500 is sent as -500. It comes before the confirm so that
    // the opener's action runs with the price already paid; the opener must not deduct it again.
    DataManager::Instance()->UpdateAsset(asset, -amount);
    MessageBoxManager::Instance()->OnClick_Confirm();
}

void NeedAssetQuestion::OnClick_PurchaseAsset() {
    SoundManager::PlayButtonClick();
    // Passing this as the caller ties the tooltip box to this question, whose OnResult ignores
    // which button was pressed and just tests the price again.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, Util::GetAssetToolTipString(asset));
}
