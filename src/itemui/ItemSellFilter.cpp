/*
 * Lets the player edit the extraction filter on working copies: Show takes the kinds and both
 * quality sets from DataManager, the toggles display them, and OnClick_Save reads the toggles back
 * and stores them. The mode and the advanced kind work differently, since they go to Settings at
 * the tap, and IsUseSimpleSettings reads the mode back from there. A mode change therefore runs in
 * a fixed order: SetUseSetting stores the mode, SetSelectedItemType picks the visible quality
 * group, and Reset schedules ApplyToggles, which fills the toggles. The first quality group serves
 * both modes, so its toggles must be refilled whenever the mode changes.
 */
#include "itemui/ItemSellFilter.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilKeys.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "itemui/ExcludeItemSetting.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Toggle.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

namespace {

// The order is the kind index used by options, qualityOptions and the toggle arrays, so an entry
// can't move here alone. Built on each call, so the names follow Locale at that moment.
std::array<std::string, ItemSellFilter::KIND_COUNT> KindNames() { return {Locale::Text("룬"), Locale::Text("소켓 보석"), Locale::Text("무기"), Locale::Text("방어구"), Locale::Text("장신구"), Locale::Text("재료")}; }
// Index 0 to 3 is the q of g * 4 + q, from C up to S.
std::array<std::string, 4> QualityNames() { return {Locale::Text("C 등급"), Locale::Text("B 등급"), Locale::Text("A 등급"), Locale::Text("S 등급")}; }

// Returns a stored index in 0 to count - 1. Anything else is logged and overwritten with 0, so the
// next read succeeds: with count 2, a stored 2 gives 0 and leaves 0 behind.
int ReadIndex(const char* name, int count) {
    const std::string key = Util::GetServerKey() + name;
    const int value = engine::Settings::GetInt(key, 0);
    if (value >= 0 && value < count) return value;
    engine::Debug::LogError(std::string(name) + ": the stored value is out of range; the default is used");
    engine::Settings::SetInt(key, 0);
    return 0;
}

}  // namespace

// The two modes side by side under the title; the six kinds three to a line, each toggle left of its name
// (a tab in the advanced mode); the quality group of the chosen kind (all in one place, one shown) with its
// four qualities in a line; the exclusion and apply buttons at the bottom.
void ItemSellFilter::LayOut(engine::GameObject* body) {
    namespace L = widgets::Layout;
    // These names are the ones RegisterTemplate gives the parts. The toggles and labels below are
    // used without a null test, so all parts must exist before this runs.
    P::PlaceAll(body, {{"Title", {0, 520}, {500, 60}},
                       {"0", {-160, 430}, {280, 64}},
                       {"1", {160, 430}, {280, 64}},
                       {"ItemType", {0, 350}, {400, 40}},
                       {"ButtonExclude", {0, -220}, {360, 72}},
                       {"ButtonOK", {0, -340}, {220, 72}}});
    for (int g = 0; g < KIND_COUNT; ++g) {
        // Kind 4, for example, is column 1 of row 1: x = 0 and y = 180, with its toggle at -70 and
        // its name at 35.
        const float x = -220.0f + 220.0f * static_cast<float>(g % 3), y = 270.0f - 90.0f * static_cast<float>(g / 3);
        L::Place(optionToggle[g]->gameObject(), {x - 70, y}, {64, 64});
        L::Place(optionLabel[g]->gameObject()->parent(), {x + 35, y}, {130, 64});
        engine::GameObject* group = qualityOption[g].get();
        // The six groups share one spot, which works because SetSelectedItemType keeps just one of
        // them active.
        L::Place(group, {0, 0});
        L::Place(itemQualityLabel[g]->gameObject(), {0, 80}, {500, 40});
        for (int q = 0; q < 4; ++q)
            L::Place(optionQualityToggle[g * 4 + q]->gameObject(), {-240.0f + 160.0f * static_cast<float>(q), 0}, {150, 64});
    }
}

int ItemSellFilter::GetStoredSetting() { return ReadIndex("ItemSellFilterSetting", 2); }
int ItemSellFilter::GetStoredItemType() { return ReadIndex("ItemSellFilter", KIND_COUNT); }
bool ItemSellFilter::IsUseSimpleSettings() { return GetStoredSetting() == 0; }

void ItemSellFilter::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ItemSellFilter", [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "ItemSellFilter");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<ItemSellFilter>();
        // The handlers hold this Ref and test it on every tap, so a tap that finds no component
        // does nothing.
        engine::Ref<ItemSellFilter> self(w);
        w->title = P::Label(body, "Title");
        w->itemTypeLabel = P::Label(body, "ItemType");
        for (int i = 0; i < 2; ++i) {
            w->settingsToggle[i] = P::Toggle(body, std::to_string(i), [self, i] {
                if (ItemSellFilter* s = self.get()) s->OnClick_Toggle(i);
            });
            w->settingsLabel[i] = P::Label(w->settingsToggle[i]->gameObject(), "Label");
        }
        for (int g = 0; g < KIND_COUNT; ++g) {
            // No handler here or on the quality toggles: their state matters only when
            // OnClick_Save reads it.
            w->optionToggle[g] = P::Toggle(body, "Option" + std::to_string(g), nullptr);
            widgets::Button* b = P::Button(body, "OptionLabel" + std::to_string(g), [self, g] {
                if (ItemSellFilter* s = self.get()) s->OnClick_Option(g);
            });
            // The label must stay a direct child of its button, because LayOut and
            // SetSelectedItemType reach the button through the label's parent.
            w->optionLabel[g] = P::Label(b->gameObject(), "Label");
            engine::GameObject* group = P::Object(body, "QualityOption" + std::to_string(g));
            w->qualityOption[g] = group;
            w->itemQualityLabel[g] = P::Label(group, "Title");
            for (int q = 0; q < 4; ++q) {
                // The S toggle of weapons (kind 2, quality 3) lands at 2 * 4 + 3 = 11.
                w->optionQualityToggle[g * 4 + q] = P::Toggle(group, "Quality" + std::to_string(q), nullptr);
                w->optionQualityLabel[g * 4 + q] = P::Label(w->optionQualityToggle[g * 4 + q]->gameObject(), "Label");
            }
        }
        widgets::Button* exclude = P::Button(body, "ButtonExclude", [self] {
            if (ItemSellFilter* s = self.get()) s->OnClick_ExcludeItemSetting();
        });
        w->excludeItemSetting = P::Label(exclude->gameObject(), "Label");
        widgets::Button* ok = P::Button(body, "ButtonOK", [self] {
            if (ItemSellFilter* s = self.get()) s->OnClick_Save();
        });
        w->ok = P::Label(ok->gameObject(), "Label");
        w->LayOut(body);
        return go;
    });
}

void ItemSellFilter::Show() {
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 분해 필터 설정"));
    P::SetText(settingsLabel[0], Locale::Text("간단 설정 사용"));
    P::SetText(settingsLabel[1], Locale::Text("고급 설정 사용"));
    P::SetText(itemTypeLabel, Locale::Text("아이템 종류"));
    for (int g = 0; g < KIND_COUNT; ++g)
        for (int q = 0; q < 4; ++q) P::SetText(optionQualityLabel[g * 4 + q], QualityNames()[q]);
    P::SetText(ok, Locale::Text("적용"));
    P::SetText(excludeItemSetting, Locale::Text("판매 제외 아이템 설정"));
    DataManager* data = DataManager::Instance();
    // Working copies: ticks reach them, and DataManager, only through OnClick_Save.
    options = data->GetItemSellOption();
    simpleQualityOptions = data->GetItemSellSimpleQualityOption();
    qualityOptions = data->GetItemSellQualityOption();
    // Comes after the copies are loaded, since the toggles are filled from them.
    SetUseSetting(GetStoredSetting());
}

// Switches the mode and rebuilds all that depends on it. An index other than 0 or 1 counts as
// simple. Reset refills the toggles from the working copies, so ticks not yet applied fall back to
// those.
void ItemSellFilter::SetUseSetting(int index) {
    if (index < 0 || index > 1) index = 0;
    // Stored before the calls below, because SetSelectedItemType and ApplyToggles ask
    // IsUseSimpleSettings and not this index.
    engine::Settings::SetInt(Util::GetServerKey() + "ItemSellFilterSetting", index);
    for (int i = 0; i < 2; ++i)
        if (widgets::Toggle* t = settingsToggle[i].get()) t->Set(i == index, false);
    const bool simple = index == 0;
    for (int g = 0; g < KIND_COUNT; ++g) {
        const std::string name = KindNames()[g];
        // The underline marks the name as a tab that can be tapped, which it is only in the
        // advanced mode.
        P::SetText(optionLabel[g], simple ? name : Format::Str("[u]{0}[/u]", name));
    }
    SetSelectedItemType(simple ? 0 : GetStoredItemType());
    Reset();
}

// Shows the quality group of one kind. It leaves the toggles' values alone, so ticks made under
// another kind survive in its hidden group until the save reads all 24.
void ItemSellFilter::SetSelectedItemType(int index) {
    const bool simple = IsUseSimpleSettings();
    if (index < 0 || index >= KIND_COUNT) index = 0;
    selectItemTypeIndex = index;
    // Skipped in the simple mode, where the index is a plain 0 and would wipe the advanced kind
    // the player chose last.
    if (!simple) engine::Settings::SetInt(Util::GetServerKey() + "ItemSellFilter", index);
    const engine::Color plain = Util::ToColor(255, 235, 171);
    const engine::Color green(0, 1, 0, 1);
    for (int g = 0; g < KIND_COUNT; ++g) {
        widgets::Label* label = optionLabel[g].get();
        widgets::Button* button = label ? label->gameObject()->parent()->GetComponent<widgets::Button>() : nullptr;
        widgets::TouchBox* box = label ? label->gameObject()->parent()->GetComponent<widgets::TouchBox>() : nullptr;
        // Button and touch box are switched together, so in the simple mode the names act as plain
        // text.
        if (button) button->SetIsEnabled(!simple);
        if (box) box->SetEnabled(!simple);
        const bool chosen = !simple && g == index;
        const engine::Color c = chosen ? green : plain;
        if (label) label->SetColor(c);
        if (button) button->SetDefaultColor(c);
        // Exactly one group is active: group 0 in the simple mode, otherwise the chosen kind's.
        P::SetActive(qualityOption[g], simple ? g == 0 : chosen);
        P::SetText(itemQualityLabel[g], simple ? Locale::Text("아이템 품질")
                                                : Format::Str("{0}({1})", Locale::Text("아이템 품질"), GetItemTypeTitle(g)));
    }
}

std::string ItemSellFilter::GetItemTypeTitle(int index) {
    if (index < 0 || index >= KIND_COUNT) return "";
    return KindNames()[index];
}

// Clears the kind toggles now and leaves the real values to a later call of ApplyToggles.
void ItemSellFilter::Reset() {
    for (const auto& t : optionToggle)
        if (widgets::Toggle* toggle = t.get()) toggle->Set(false, false);
    engine::Ref<ItemSellFilter> self(this);
    Invoke("coReset", 0, [self] {
        if (ItemSellFilter* s = self.get()) s->ApplyToggles();
    });
}

// Reads the mode and the copies when it runs, not when it was scheduled, so after two quick mode
// changes the toggles match the last one.
void ItemSellFilter::ApplyToggles() {
    for (int g = 0; g < KIND_COUNT; ++g)
        if (widgets::Toggle* t = optionToggle[g].get()) t->Set(options[g], false);
    if (IsUseSimpleSettings()) {
        // The simple set uses the four toggles of group 0 only; the other twenty are hidden and
        // stay as they are.
        for (int q = 0; q < 4; ++q)
            if (widgets::Toggle* t = optionQualityToggle[q].get()) t->Set(simpleQualityOptions[q], false);
    } else {
        for (int g = 0; g < KIND_COUNT; ++g)
            for (int q = 0; q < 4; ++q)
                if (widgets::Toggle* t = optionQualityToggle[g * 4 + q].get()) t->Set(qualityOptions[g][q], false);
    }
}

// The mode is stored at the tap, without waiting for the apply button.
void ItemSellFilter::OnClick_Toggle(int index) {
    SoundManager::PlayButtonClick();
    SetUseSetting(index);
}

void ItemSellFilter::OnClick_Option(int index) {
    if (IsUseSimpleSettings()) return;
    SoundManager::PlayButtonClick();
    SetSelectedItemType(index);
}

void ItemSellFilter::OnClick_ExcludeItemSetting() {
    SoundManager::PlayButtonClick();
    // Passing this window as the owner brings the answer back to OnResult.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ExcludeItemSetting);
}

void ItemSellFilter::OnClick_Save() {
    SoundManager::PlayButtonClick();
    DataManager* data = DataManager::Instance();
    // A missing toggle counts as off.
    auto value = [](const engine::Ref<widgets::Toggle>& t) { return t && t->value(); };
    for (int g = 0; g < KIND_COUNT; ++g) options[g] = value(optionToggle[g]);
    data->SaveItemSellOption(options);
    // Only the set of the current mode is saved, so the other mode's qualities stay as stored. The
    // kinds above are shared by both modes.
    if (IsUseSimpleSettings()) {
        for (int q = 0; q < 4; ++q) simpleQualityOptions[q] = value(optionQualityToggle[q]);
        data->SaveItemSellSimpleQualityOption(simpleQualityOptions);
    } else {
        for (int g = 0; g < KIND_COUNT; ++g)
            for (int q = 0; q < 4; ++q) qualityOptions[g][q] = value(optionQualityToggle[g * 4 + q]);
        data->SaveItemSellQualityOption(qualityOptions);
    }
    // Confirms after the saves, so code that reacts to the confirmation finds the new filter.
    MessageBoxManager::Instance()->OnClick_Confirm();
}

// Saves the exclusion list whichever way that window was answered, as the result isn't looked at.
// Other windows, or an answer without its object, are ignored.
void ItemSellFilter::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject* go) {
    if (messageBoxType != eMessageBoxType::ExcludeItemSetting || !go) return;
    if (auto* window = go->GetComponent<ExcludeItemSetting>()) window->SaveExcludeItemList();
}
