/*
 * Builds one row of the rune stat window and fills it with a stat's name and two forms of its
 * value. RegisterTemplate has to run before a row is made; Init then reads the value once, so an
 * open row does not follow later changes. Init also stores the stat that OnClick_Help looks up.
 */
#include "itemui/RuneStatInfoItem.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "core/UnitVocabulary.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void RuneStatInfoItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // RuneStatInfo::AddItem calls this whenever it fills the list, so a template that exists is
    // left alone.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<RuneStatInfoItem>();
        engine::Ref<RuneStatInfoItem> self(row);
        row->title = P::Label(go, "Title");
        row->abbValue = P::Label(go, "AbbValue");
        row->realValue = P::Label(go, "RealValue");
        P::Button(go, "ButtonHelp", [self] {
            if (RuneStatInfoItem* r = self.get()) r->OnClick_Help();
        });
        // The stat's name, its two values under the window's headings, the help button at the right.
        P::PlaceAll(go, {{"Title", {-230, 0}, {200, 36}},
                         {"AbbValue", {10, 0}, {160, 36}},
                         {"RealValue", {170, 0}, {160, 36}},
                         {"ButtonHelp", {290, 0}, {80, 56}}});
        return go;
    });
}

void RuneStatInfoItem::Init(eStatType stat) {
    statType = stat;
    P::SetText(title, Util::GetStatName(stat, true));
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    const auto& runes = user->userRuneInventoryData;
    // The enum's order decides the kind: stats up to and including MagicDefence are whole numbers,
    // shown shortened and in full, and those after it are percentages with the same text in both
    // columns. Moving a stat across that border changes which getter reads it.
    if (static_cast<int>(stat) <= static_cast<int>(eStatType::MagicDefence)) {
        const int64_t value = runes.GetStatLongValue(stat);
        P::SetText(abbValue, ExtensionMethods::ToAbbFormat(value, true));
        P::SetText(realValue, ExtensionMethods::ToNumberFormat(value));
    } else {
        const std::string text = Format::Str("{0}%", ExtensionMethods::ToDecimalPointFormat(runes.GetStatFloatValue(stat), 2));
        P::SetText(abbValue, text);
        P::SetText(realValue, text);
    }
}

void RuneStatInfoItem::OnClick_Help() {
    const std::string text = Util::GetStatDescription(statType);
    // A stat with no description gives neither sound nor message.
    if (text.empty()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK, text);
}
