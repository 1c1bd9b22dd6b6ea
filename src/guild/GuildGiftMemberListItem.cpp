/*
 * Builds one member row and remembers its tick from one gift to the next. Init forces the tick on
 * for the buyer and restores it from the settings for others. A tap flips it and asks the window
 * for new shares, which come back through SetAmount. When a gift is handed out, the window calls
 * SetPrefab to store the tick.
 */
#include "guild/GuildGiftMemberListItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UtilKeys.h"
#include "core/UtilScene.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "guild/GuildGift.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildGiftMemberListItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildGiftMemberListItem>();
        engine::Ref<GuildGiftMemberListItem> self(row);
        // The check box takes no touch of its own: its button flips it, and is disabled on the buyer's row.
        row->toggleButton = P::Button(go, "CheckBox", [self] {
            GuildGiftMemberListItem* r = self.get();
            if (!r) return;
            // The flip comes before OnClick_Toggle, because the recount started there reads
            // IsSelected.
            r->SetChecked(!r->IsSelected());
            r->OnClick_Toggle();
        });
        engine::GameObject* tick = P::Object(row->toggleButton->gameObject(), "Toggle");
        tick->AddComponent<widgets::Sprite>();
        row->toggle = tick->AddComponent<widgets::Toggle>();
        row->toggle->optionCanBeNone = true;
        widgets::Button* face = P::Button(go, "Portrait", [self] {
            if (GuildGiftMemberListItem* r = self.get()) r->OnClick_ShowUserInfo();
        });
        row->portrait = face->gameObject()->GetComponent<widgets::Sprite>();
        row->title = P::Label(go, "Title");
        row->title->SetSupportEncoding(false);  // a nickname is what the player typed, never colour codes
        row->giftLabel = P::Object(go, "GiftLabel");
        row->assetIcon = P::Object(go, "AssetIcon");
        row->assetAmount = P::Label(go, "AssetAmount");
        // The check box at the left edge, the portrait beside it.
        widgets::Layout::Place(row->toggleButton->gameObject(), {-290, 0}, {70, 70});
        widgets::Layout::Place(face->gameObject(), {-190, 0}, {90, 90});
        return go;
    });
}

void GuildGiftMemberListItem::Init(GuildGift* owner, const GuildUserInfo& info) {
    parent = owner;
    // Set before anything else is asked, since IsMine and GetKey both read the user number from
    // it.
    member = info;
    if (IsMine()) {
        SetChecked(true);  // the buyer always takes a share
        // With the button off, a tap cannot take the buyer out of the split.
        P::SetEnabled(toggleButton, false);
    } else {
        P::SetEnabled(toggleButton, true);
        // A member with no stored choice reads as 0 and starts unticked.
        SetChecked(engine::Settings::GetInt(GetKey(), 0) != 0);
    }
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(member.portraitIndex));
    P::SetText(title, member.userNickName);
}

// Without player data no row counts as the buyer's.
bool GuildGiftMemberListItem::IsMine() const {
    const UserData* user = DataManager::Instance()->userData.get();
    return user && member.userNo == user->GetUserNo();
}

bool GuildGiftMemberListItem::IsSelected() const {
    const widgets::Toggle* t = toggle.get();
    return t && t->value();
}

// Changes the box and nothing else, with no sound and no new shares. Callers that set many rows
// can therefore update the shares once at the end, as the select-all box does.
void GuildGiftMemberListItem::SetChecked(bool checked) {
    if (widgets::Toggle* t = toggle.get()) t->Set(checked, false);
}

// Keeps the number beside its formatted text, because DoProvide reads it back through GetAmount.
void GuildGiftMemberListItem::SetAmount(int share) {
    amount = share;
    P::SetText(assetAmount, ExtensionMethods::ToNumberFormat(share));
}

// The server key is part of the name, so choices made on one server do not show up on another.
// With a server key K, member 42 is kept under GuildGiftK42.
std::string GuildGiftMemberListItem::GetKey() const {
    return Format::Str("GuildGift{0}{1}", Util::GetServerKey(), member.userNo);
}

void GuildGiftMemberListItem::SetPrefab() const { engine::Settings::SetInt(GetKey(), IsSelected() ? 1 : 0); }

void GuildGiftMemberListItem::OnClick_Toggle() {
    SoundManager::PlayButtonClick();
    // One changed tick changes the share of all ticked members, so the window recounts the whole
    // page and not just this row.
    if (GuildGift* w = parent.get()) w->UpdateMemberGiftInfo();
}

// The window is opened by user number. Its result is not used, as this row's OnResult for windows
// is empty.
void GuildGiftMemberListItem::OnClick_ShowUserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, member.userNo);
}
