/*
 * Builds and refreshes one row of the damage ranking. RegisterTemplate creates the widgets and
 * wires their buttons; Init then fills the row from a hero record, a game type, a rank and the
 * hero's damage, and keeps the hero for the click handlers. Since Init may run often with little
 * changed, most texts go through small memos that format again only when their inputs differ. Each
 * memo therefore has to compare everything its text depends on, or the row would show an old
 * value.
 */
#include "combat/DPSItem.h"

#include <bit>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "combat/DPSInfo.h"
#include "combat/DPSManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "heroes/HeroUI.h"
#include "player/UserCharacterInfo.h"
#include "ui/ToolTip.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace {

// prefix + the number, formatted again only when the number changed.
template <class Number>
const std::string& DpsNumberText(Number& shown, int value, const char* prefix) {
    // The set flag tells an unused memo from one that holds 0. The prefix is not compared, so one
    // memo must always be used with the same prefix.
    if (!shown.set || shown.value != value) {
        shown.text = prefix;
        shown.text += std::to_string(value);
        shown.value = value;
        shown.set = true;
    }
    return shown.text;
}

// On these tabs a row stands for a player: it shows the nickname, marks the player's own hero as
// selected, and a click on it selects nothing.
bool IsGuildTab(eGameType type) { return type == eGameType::GuildHeadHeroBattle || type == eGameType::MaterialDungeon; }

widgets::Label* MakeLabel(engine::GameObject* parent, const char* name) {
    auto* l = engine::GameObject::Create(name, parent)->AddComponent<widgets::Label>();
    l->SetOverflowMethod(widgets::Label::Overflow::ResizeFreely);
    l->SetSupportEncoding(false);  // names can come from other players' records
    return l;
}

widgets::Sprite* MakeSprite(engine::GameObject* parent, const char* name, bool filled) {
    auto* s = engine::GameObject::Create(name, parent)->AddComponent<widgets::Sprite>();
    if (filled) {
        // The bars are drawn through SetFillAmount with a share, which needs the filled type.
        s->type = widgets::Sprite::Type::Filled;
        s->fillDirection = widgets::Sprite::FillDirection::Horizontal;
    }
    return s;
}

}  // namespace

void DPSItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
        DPSItem* row = go->AddComponent<DPSItem>();
        go->AddComponent<widgets::TouchBox>();
        // The raw row pointer is enough: the button sits on the row's own object, and those below
        // on its children, so they do not outlive the row.
        go->AddComponent<widgets::Button>()->onClick.push_back([row] { row->OnClick_Item(); });
        row->rank = MakeLabel(go, "Rank");
        row->portrait = MakeSprite(go, "Portrait", false);
        row->reinforce = MakeLabel(go, "Reinforce");
        row->level = MakeLabel(go, "Level");
        row->heroName = MakeLabel(go, "Name");
        row->totalDamage = MakeLabel(go, "TotalDamage");
        row->physicsDamage = MakeLabel(go, "PhysicsDamage");
        row->physicsBar = MakeSprite(go, "PhysicsBar", true);
        row->magicDamage = MakeLabel(go, "MagicDamage");
        row->magicBar = MakeSprite(go, "MagicBar", true);
        row->physicsBar->gameObject()->AddComponent<widgets::TouchBox>();
        row->physicsBar->gameObject()->AddComponent<widgets::Button>()->onClick.push_back([row] { row->OnClick_ToolTip1(); });
        row->magicBar->gameObject()->AddComponent<widgets::TouchBox>();
        row->magicBar->gameObject()->AddComponent<widgets::Button>()->onClick.push_back([row] { row->OnClick_ToolTip2(); });
        row->jobIcon = MakeSprite(go, "JobIcon", false);
        row->jobIcon->gameObject()->AddComponent<widgets::TouchBox>();
        row->jobIcon->gameObject()->AddComponent<widgets::Button>()->onClick.push_back([row] { row->OnClick_JobInfo(); });
        engine::GameObject* frame = engine::GameObject::Create("Select", go);
        frame->SetActive(false);
        row->selectFrame = frame;
        return go;
    });
}

// Takes a share, not a percentage: 0.256 is formatted as 25.6 with one decimal.
std::string DPSItem::Percent(float ratio) { return ExtensionMethods::ToDecimalPointFormat(ratio * 100, 1); }

const std::string& DPSItem::AmountText(ShownAmount& shown, int64_t amount, float share) {
    const uint32_t bits = std::bit_cast<uint32_t>(share);
    // The share is compared as well as the amount, because other heroes' damage can change it
    // while this hero's stays put. An empty text marks a memo never filled, since an amount and
    // share of 0 could match the initial values; a formatted text always holds at least the
    // brackets.
    if (shown.amount != amount || shown.shareBits != bits || shown.text.empty()) {
        shown.text = ExtensionMethods::ToAbbFormat(amount);
        shown.text += '(';
        shown.text += Percent(share);
        shown.text += "%)";
        shown.amount = amount;
        shown.shareBits = bits;
    }
    return shown.text;
}

const std::string& DPSItem::PortraitName(const UserCharacterInfo& shown) {
    // Keyed by the unit, so a row reused for another hero asks again. The flag covers the first
    // call, when the stored id means nothing yet.
    if (!portraitSet_ || portraitUnit_ != shown.unitID) {
        portraitName_ = shown.GetPortrait();
        portraitUnit_ = shown.unitID;
        portraitSet_ = true;
    }
    return portraitName_;
}

const std::string& DPSItem::TotalWord() {
    const eSupportLanguage language = Locale::GetCurrentSupportLanguage();
    // The language is part of the key, so the word is fetched again after the player switches it.
    if (!totalWordSet_ || totalWordLanguage_ != language) {
        totalWord_ = Locale::Text("총 데미지");
        totalWordLanguage_ = language;
        totalWordSet_ = true;
    }
    return totalWord_;
}

void DPSItem::Init(const UserCharacterInfo* rowHero, eGameType type, int rowRank, const DPSInfo* dpsInfo) {
    // Kept as a plain pointer that the click handlers use later: the record must outlive its use
    // by this row, or Init must be called with another.
    hero = rowHero;
    gameType = type;
    const bool guild = IsGuildTab(type);
    const UserCharacterInfo* selected = guild ? UnitManager::Instance()->GetMineHero() : HeroUI::GetSelectedHero();
    // Compares records by address. The null test keeps an empty row from being marked when nothing
    // is selected.
    SetSelect(hero && hero == selected);
    auto* h = const_cast<UserCharacterInfo*>(hero);
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(h ? PortraitName(*h) : std::string());
    if (widgets::Sprite* s = jobIcon.get()) s->SetSpriteName(h ? Util::GetJobIcon(h->GetJob()) : "");
    if (widgets::Label* l = reinforce.get())
        l->SetText(h && h->reinforceLevel > 0 ? DpsNumberText(shownReinforce_, h->reinforceLevel, "+") : std::string());
    if (widgets::Label* l = level.get()) l->SetText(h ? DpsNumberText(shownLevel_, h->level, "Lv.") : std::string());
    if (widgets::Label* l = rank.get()) l->SetText(DpsNumberText(shownRank_, rowRank, ""));
    if (widgets::Label* l = heroName.get()) {
        // The record keeps the name once asked: read in place, not copied for each refresh.
        if (h && !guild && h->heroName.empty()) {
            const eSupportLanguage language = Locale::GetCurrentSupportLanguage();
            // Remembers a record whose name stayed empty even after asking, so later refreshes do
            // not ask in vain. A different record, unit or language allows another try. Once the
            // name is filled, the outer test skips all this.
            if (namelessHero_ != h || namelessUnit_ != h->unitID || namelessLanguage_ != language) {
                h->GetHeroName();
                namelessHero_ = h->heroName.empty() ? h : nullptr;
                namelessUnit_ = h->unitID;
                namelessLanguage_ = language;
            }
        }
        l->SetText(!h ? std::string_view() : guild ? std::string_view(h->userNickname) : std::string_view(h->heroName));
    }

    const std::string& total = TotalWord();
    // A hero without damage data gets a zero total, blank part labels and empty bars. Clearing
    // them matters because the row may still show another hero's values.
    if (!dpsInfo) {
        if (widgets::Label* l = totalDamage.get()) l->SetText(Format::Str("{0}: 0(0%)", total));
        for (widgets::Label* l : {physicsDamage.get(), magicDamage.get()})
            if (l) l->SetText("");
        for (widgets::Sprite* s : {physicsBar.get(), magicBar.get()})
            if (s) s->SetFillAmount(0);
        return;
    }
    const int64_t sum = dpsInfo->physicsDamage + dpsInfo->magicDamage;
    const int64_t groupTotal = DPSManager::Instance()->GetTotalDamage(type);
    // The division is done in double, since large 64-bit totals would lose digits as floats. With
    // 3000 physical and 1000 magic damage out of 16000 the share is 0.25, shown as 25 percent. A
    // group total of 0 gives 0 instead of dividing by it.
    const float share = groupTotal == 0 ? 0.0f : static_cast<float>(static_cast<double>(sum) / static_cast<double>(groupTotal));
    if (widgets::Label* l = totalDamage.get()) {
        std::string text = total;
        text += ": ";
        text += AmountText(shownTotal_, sum, share);
        l->SetText(text);
    }
    if (widgets::Label* l = physicsDamage.get())
        l->SetText(AmountText(shownPhysics_, dpsInfo->physicsDamage, dpsInfo->physicsDamageRatio));
    if (widgets::Sprite* s = physicsBar.get()) s->SetFillAmount(dpsInfo->physicsDamageRatio);
    if (widgets::Label* l = magicDamage.get())
        l->SetText(AmountText(shownMagic_, dpsInfo->magicDamage, dpsInfo->magicDamageRatio));
    if (widgets::Sprite* s = magicBar.get()) s->SetFillAmount(dpsInfo->magicDamageRatio);
}

void DPSItem::SetSelect(bool select) {
    if (engine::GameObject* f = selectFrame.get()) f->SetActive(select);
}

void DPSItem::OnClick_Item() {
    // Asks for the game type being played now, not the one the row was filled for.
    const eGameType now = GameManager::Instance()->GetCurrentGameType();
    if (IsGuildTab(now)) return;
    HeroUI::SetSelect(const_cast<UserCharacterInfo*>(hero), false, true);
}

void DPSItem::OnClick_ToolTip1() {
    if (widgets::Sprite* s = physicsBar.get()) ToolTip::Show(s->gameObject(), Locale::Text("물리 데미지"), ePosDirection::Auto, false);
}

void DPSItem::OnClick_ToolTip2() {
    if (widgets::Sprite* s = magicBar.get()) ToolTip::Show(s->gameObject(), Locale::Text("마법 데미지"), ePosDirection::Auto, false);
}

void DPSItem::OnClick_JobInfo() {
    auto* h = const_cast<UserCharacterInfo*>(hero);
    // Needs a hero as well as the icon, so an empty row opens no tooltip.
    if (widgets::Sprite* s = jobIcon.get(); s && h) ToolTip::Show(s->gameObject(), h->GetJobName(), ePosDirection::Auto, false);
}
