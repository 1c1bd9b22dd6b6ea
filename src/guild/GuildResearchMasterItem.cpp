/*
 * Shows one guild-master research and carries out its level-up. A click checks the role and the
 * guild points, turns off the whole list's buttons, notes the level and the research index and
 * sends the request; OnResult then writes the new level and the remaining points into the guild
 * data and turns the buttons on again. The index also sits in a set shared by all rows while the
 * request is out, so it has to be taken out on every way a request can end.
 */
#include "guild/GuildResearchMasterItem.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "guild/GuildMenuResearch.h"
#include "guild/UserGuildData.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildResearchMasterItem::RegisterTemplate() {
    // Both names share one builder, and each is checked on its own, so calling this again
    // registers nothing twice.
    for (const char* name : {TEMPLATE_NAME, DETAIL_TEMPLATE_NAME}) {
        const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, name);
        if (!engine::Templates::Exists(path)) engine::Templates::Register(path, Build);
    }
}

engine::GameObject* GuildResearchMasterItem::Build(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
    auto* row = go->AddComponent<GuildResearchMasterItem>();
    engine::Ref<GuildResearchMasterItem> self(row);
    row->icon = P::Sprite(go, "Icon");
    row->level = P::Label(go, "Level");
    row->title = P::Label(go, "Title");
    row->info = P::Label(go, "Info");
    row->buttonContainer = P::Object(go, "ButtonContainer");
    row->priceIcon = P::Sprite(row->buttonContainer.get(), "PriceIcon");
    row->price = P::Label(row->buttonContainer.get(), "Price");
    row->button = P::Button(row->buttonContainer.get(), "Button", [self] {
        if (GuildResearchMasterItem* r = self.get()) r->OnClick_LevelUp();
    });
    row->buttonLabel = P::Label(row->button->gameObject(), "Label");
    // The icon on the left, the level-up button with its price on the right.
    widgets::Layout::Place(row->icon->gameObject(), {-270, 0}, {100, 100});
    widgets::Layout::Place(row->buttonContainer.get(), {240, 0});
    widgets::Layout::Place(row->button->gameObject(), {0, 0}, {160, 64});
    return go;
}

// The guild data must be set before SetEnable, which reads it to decide whether the player is the
// master.
void GuildResearchMasterItem::Init(GuildMenuResearch* window, UserGuildMasterResearchInfo* entry) {
    parent = window;
    research = entry;
    UserData* user = DataManager::Instance()->userData.get();
    guildData = user ? &user->userGuildData : nullptr;
    if (widgets::Sprite* s = icon.get(); s && entry) s->SetSpriteName(entry->icon);
    P::SetEnabled(button, true);
    SetEnable(true);
    UpdateLevel();
}

// Parent and guild data are not set here, so on a fresh row SetEnable(true) leaves the button off
// and OnClick_LevelUp returns at its first check.
void GuildResearchMasterItem::Init(UserGuildMasterResearchInfo* entry) {
    research = entry;
    P::SetActive(buttonContainer, false);
    if (widgets::Sprite* s = icon.get(); s && entry) s->SetSpriteName(entry->icon);
    P::SetEnabled(button, true);
    SetEnable(true);
    UpdateLevel();
    Util::SetLayer(&gameObject()->transform(), eLayerType::MessageBox, false);
}

void GuildResearchMasterItem::InitReadOnly(UserGuildMasterResearchInfo* master,
                                           UserGuildUserResearchInfo* member) {
    (void)member;
    // The row interface hands over both kinds of research; this row needs just the master's entry.
    Init(master);
}

void GuildResearchMasterItem::UpdateLevel() {
    if (!research) return;
    P::SetText(title, research->title);
    P::SetText(info, research->GetInfo());
    P::SetText(price, research->CanLevelUp()
                          ? ExtensionMethods::ToNumberFormat(research->GetAmountForLevelUp())
                          : "-");
    // An unopened research, level 0, is shown as "Lv. 1" with the open button, and after opening
    // it reads "Lv. 1" with the level-up button. At the top level the price is "-" and the button
    // says "Max".
    if (research->GetLevel() == 0) {
        P::SetText(level, "Lv. 1");
        P::SetText(buttonLabel, Locale::Text("오픈"));
    } else {
        P::SetText(level, Format::Str("Lv. {0}", research->GetLevel()));
        P::SetText(buttonLabel, research->CanLevelUp() ? Locale::Text("레벨업") : "Max");
    }
}

// The button ends up on only if enabling is asked for, the research can open, and the player is
// the guild's master.
void GuildResearchMasterItem::SetEnable(bool enable) {
    if (enable && research && !research->CanOpen()) {
        P::SetEnabled(button, false);
        return;
    }
    P::SetEnabled(button, enable && guildData && guildData->IsImMaster());
}

void GuildResearchMasterItem::OnClick_LevelUp() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox() || !parent || !research || !guildData) return;
    SoundManager::PlayButtonClick();
    // Asked again at the click, since the role may have changed after the button was enabled.
    if (!guildData->IsImMaster()) return;
    const int amount = research->GetAmountForLevelUp();
    // Spares a request that the known points already rule out; the server still has its own say,
    // handled in OnResult.
    if (!guildData->IsEnoughGuildPoint(amount)) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::NotEnoughAsset, 2.3f);
        return;
    }
    // Turns off the buttons of all rows in the tab, so no second level-up starts from it before
    // the reply.
    if (GuildMenuResearch* window = parent.get()) window->SetMasterEnable(false);
    levelAtSend_ = research->level;
    // Takes out an index left from an earlier request before sentIndex_ is overwritten, or it
    // would stay in the shared set.
    EndLevelUp();
    sentIndex_ = static_cast<int>(research->researchType);
    levelUpsOut_.insert(sentIndex_);
    RequestGuildResearchLevelUpClass request;
    request.userID = DataManager::GetUserID();
    request.guildNo = guildData->guildInfo.guildNo;
    request.researchType = eResearchType::Master;
    request.researchIndex = static_cast<int>(research->researchType);
    request.needGuildPointAmount = amount;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildResearchLevelUp,
                                          request.ToJson());
}

// Harmless to call twice: after the first call the index is -1 and nothing is erased.
void GuildResearchMasterItem::EndLevelUp() {
    if (sentIndex_ >= 0) levelUpsOut_.erase(sentIndex_);
    sentIndex_ = -1;
}

// A row can be destroyed while its request is out; without this LevelUpOut would go on reporting
// that research as pending.
void GuildResearchMasterItem::OnDestroy() { EndLevelUp(); }

void GuildResearchMasterItem::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType != eServerAPIType::RequestGuildResearchLevelUp) return;
    EndLevelUp();
    const auto* reply =
        result == eServerResult::OK ? WWWRecord<GuildResearchLevelUpResultClass>(data) : nullptr;
    if (!reply) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
    } else {
        switch (reply->result) {
            // Sent from level 4, the result is 5, even if a list received meanwhile already says
            // 5; adding one to the current level would give 6.
            case eResultLevelUpResult::Ok:
                // One level above the one it was asked from, whatever research list came in meanwhile.
                if (research) research->level = levelAtSend_ + 1;
                if (guildData) guildData->SetGuildPoint(reply->remainGuildPoint);
                UpdateLevel();
                break;
            case eResultLevelUpResult::NotEnoughGuildPoint:
                // A refusal also brings the server's point count, which corrects the local one
                // that let the request through.
                if (guildData) guildData->SetGuildPoint(reply->remainGuildPoint);
                Toast::Show(eToastType::WorldMapMessage, eToastMessage::NotEnoughAsset, 2.3f);
                break;
            default:
                Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
                break;
        }
        if (GuildMenuResearch* window = parent.get()) window->UpdateGuildPoint();
    }
    // Reached after failures too, so the list never stays locked by an error. Each row checks its
    // own conditions again.
    if (GuildMenuResearch* window = parent.get()) window->SetMasterEnable(true);
}
