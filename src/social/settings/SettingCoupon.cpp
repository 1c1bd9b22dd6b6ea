/*
 * Builds the coupon window, sends the typed code to the game server and acts on the answer.
 * OnClick_Ok checks the code and its length, locks the button and passes the request to
 * WWWManager; OnResult unlocks it, shows the message for the coupon result and, on acceptance,
 * clears the input. The server answer has two levels: eServerResult tells whether the call worked,
 * and eCouponResult inside the record tells what became of the coupon. For an accepted coupon of
 * type 1 the reward mails are then added to the local user data.
 */
#include "social/settings/SettingCoupon.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilReward.h"
#include "core/UtilText.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/AccountRecords.h"
#include "server/EventRequests.h"
#include "server/WWWManager.h"
#include "social/MailInfo.h"
#include "social/settings/TypedText.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/TextInput.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

namespace {

// Returns the untranslated key, which OnResult passes to Locale::Text. A value that matches no
// case gives an empty view, and OnResult then shows no box and grants nothing.
std::string_view ResultMessage(eCouponResult result) {
    switch (result) {
        case eCouponResult::NotTerm: return Locale::Key("사용 가능한 조건에 해당되지 않습니다.");
        case eCouponResult::NotValid: return Locale::Key("쿠폰 번호가 올바르지 않습니다.");
        case eCouponResult::Expired: return Locale::Key("쿠폰 유효기간이 지났습니다.");
        case eCouponResult::Used: return Locale::Key("이미 사용된 쿠폰입니다.");
        case eCouponResult::Overlap: return Locale::Key("현재 계정에 중복 사용 가능한 쿠폰이 아닙니다.");
        case eCouponResult::Ok: return Locale::Key("아이템이 우편함으로 발송되었습니다.");
    }
    return {};
}

// The rewards of a type-1 coupon, which the phone writes itself.
void AddTypeOneMails(UserData* user) {
    // The jewels and the items go into separate mails with the same title: the first holds 5000
    // jewels, the second one reward of S quality for each of the three item IDs. Both get
    // MAIL_DAYS, which is 7.
    MailInfo jewels;
    jewels.title = Locale::Text("쿠폰 보상");
    jewels.assetList.push_back(Util::MakeReward(eAssetType::Jewel, 5000));
    user->AddMail(jewels, SettingCoupon::MAIL_DAYS);
    MailInfo items;
    items.title = Locale::Text("쿠폰 보상");
    for (eItemID id : {eItemID::AssassinSword, eItemID::Bow, eItemID::Staff})
        items.assetList.push_back(Util::MakeItemReward(id, eItemQuality::S, 1));
    user->AddMail(items, SettingCoupon::MAIL_DAYS);
}

}  // namespace

void SettingCoupon::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SettingCoupon";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SettingCoupon");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SettingCoupon>();
        // The button handler holds this Ref instead of the raw pointer, so a click finds either
        // the component or null.
        engine::Ref<SettingCoupon> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->couponLabel = P::Label(body, "CouponLabel");
        engine::GameObject* input = P::Object(body, "CouponInput");
        input->AddComponent<widgets::Sprite>();
        input->AddComponent<widgets::TouchBox>();
        auto* field = input->AddComponent<widgets::TextInput>();
        // The same label serves the window and the input; the input needs it to have a label for
        // its text.
        w->coupon = P::Label(input, "Label");
        field->label = w->coupon;
        w->couponInput = field;
        w->button = P::Button(body, "Button", [self] {
            if (SettingCoupon* c = self.get()) c->OnClick_Ok();
        });
        w->buttonLabel = P::Label(w->button->gameObject(), "Label");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 470}, {480, 60});
        L::Place(w->info->gameObject(), {0, 250}, {600, 120});
        L::Place(w->couponLabel->gameObject(), {0, 130}, {500, 40});
        L::Place(input, {0, 50}, {500, 80});
        L::Place(w->button->gameObject(), {0, -150}, {240, 72});
        return go;
    });
}

void SettingCoupon::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("쿠폰 입력"));
    }
    P::SetText(info, Locale::Text("6자리 쿠폰 번호를 입력해주세요.\r\n예) QX47TK"));
    P::SetText(couponLabel, Locale::Text("쿠폰 번호"));
    P::SetText(buttonLabel, Locale::Text("쿠폰 확인"));
    // Undoes the lock of OnClick_Ok in case the window is shown again before an answer came.
    P::SetEnabled(button, true);
    SetText("");
}

void SettingCoupon::SetText(const std::string& text) {
    if (widgets::TextInput* i = couponInput.get()) i->SetValue(text, false);
}

void SettingCoupon::OnClick_Ok() {
    SoundManager::PlayButtonClick();
    std::string code;
    // Check fills code through its second argument; on false nothing is sent and the button stays
    // usable.
    if (!TypedText::Check(couponInput.get(), code)) return;
    // The length is counted in UTF-16 units, not in the bytes of the string, so characters of
    // several bytes do not count more than once per unit. "QX47TK" has 6 and passes; "QX47T" has 5
    // and gets the toast.
    if (Util::ToUtf16(code).size() != CODE_LENGTH) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("쿠폰 번호를 입력하세요."), 0, 2.3f);
        return;
    }
    // Keeps a second tap from sending the code again before OnResult has run.
    P::SetEnabled(button, false);
    RequestCouponClass request;
    request.userID = DataManager::GetUserID();
    request.couponNo = code;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestCoupon, request.ToJson());
}

void SettingCoupon::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestCoupon) return;
    // Unlocks on every coupon answer, before the early returns below, so no outcome leaves the
    // button dead.
    P::SetEnabled(button, true);
    if (result != eServerResult::OK) return;  // the code stays for another try
    // Null when the data holds no coupon record; there is then nothing to report.
    const CouponResultClass* reply = WWWRecord<CouponResultClass>(data);
    if (!reply) return;
    const std::string_view message = ResultMessage(reply->result);
    if (message.empty()) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, Locale::Text(message));
    // A refused coupon ends here with its code still in the field, so the player can correct it.
    if (reply->result != eCouponResult::Ok) return;
    SetText("");
    UserData* user = DataManager::Instance()->userData.get();
    // Other coupon types add no mail here. Without user data the type 1 mails are skipped, though
    // the message has already been shown.
    if (reply->couponType == 1 && user) AddTypeOneMails(user);
}
