/*
 * Builds the training window and carries its choices from the settings to the game and back. The
 * template creates the widgets and wires their clicks, and Show fills them from the stored level
 * and places. From then on each place item keeps its own flag and calls UpdateStartButton when it
 * changes. OnClick_Start gathers the flags and the typed level, stores both, closes the window and
 * starts the training. The settings are written only there, so leaving the window without starting
 * keeps the earlier choice.
 */
#include "heroes/Training.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilKeys.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "heroes/TrainingPositionItem.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/TextInput.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

namespace {

int HighestForestStage() {
    const UserData* user = DataManager::Instance()->userData.get();
    // Without user data the first stage stands in.
    return user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 1;
}

}  // namespace

void Training::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Training",
                                [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "Training");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<Training>();
        // The click handlers hold a Ref, not the raw pointer, and test it on each click, so a
        // click that comes after the window is gone does nothing.
        engine::Ref<Training> self(w);
        w->title = P::Label(body, "Title");
        w->stage = P::Label(body, "Stage");
        engine::GameObject* input = P::Object(body, "StageLevel");
        input->AddComponent<widgets::Sprite>();
        input->AddComponent<widgets::TouchBox>();  // a tap selects the field and opens the keyboard
        auto* field = input->AddComponent<widgets::TextInput>();
        field->label = P::Label(input, "Label");
        w->stageLevel = field;
        w->startButton = P::Button(body, "StartButton", [self] {
            if (Training* t = self.get()) t->OnClick_Start();
        });
        w->startButtonLabel = P::Label(w->startButton->gameObject(), "Label");
        engine::GameObject* places = P::Object(body, "Positions");
        for (int k = 0; k < TrainingPositionInfo::PLACE_COUNT; ++k) {
            // Places are named by letter: k = 0 gives "A", k = 4 gives "E", k = 8 gives "I".
            engine::GameObject* place = P::Object(places, std::string(1, static_cast<char>('A' + k)));
            auto* item = place->AddComponent<TrainingPositionItem>();
            engine::Ref<TrainingPositionItem> ref(item);
            item->icon = P::Sprite(place, "Icon");
            item->add = P::Button(place, "Add", [ref] {
                if (TrainingPositionItem* i = ref.get()) i->OnClick_Add();
            });
            item->remove = P::Button(place, "Remove", [ref] {
                if (TrainingPositionItem* i = ref.get()) i->OnClick_Remove();
            });
            // The index here is the same one used in TrainingPositionInfo::position, so Show and
            // OnClick_Start can match items to flags by k.
            w->positionItems[k] = item;
            // The mark over the place's middle, the remove button under it; the add button the whole place.
            P::PlaceAll(place, {{"Icon", {0, 20}, {100, 100}}, {"Add", {0, 0}, {150, 150}}, {"Remove", {0, -55}, {120, 48}}});
        }
        // The level field beside its caption under the title, the nine places three to a line, the start
        // button at the bottom.
        P::PlaceAll(body, {{"Title", {0, 480}, {600, 60}},
                           {"Stage", {-110, 380}, {200, 50}},
                           {"StageLevel", {90, 380}, {200, 70}},
                           {"StartButton", {0, -420}, {260, 80}}});
        P::PlaceAll(input, {{"Label", {0, 0}, {180, 60}}});
        std::vector<engine::GameObject*> cells;
        // No null test is needed, since the loop above has just filled every entry.
        for (const auto& item : w->positionItems) cells.push_back(item->gameObject());
        widgets::Layout::Cells(cells, {-200, 200}, {200, 190}, 3);
        return go;
    });
}

std::string Training::LevelKey() { return Util::GetServerKey() + "TrainingLevel"; }
std::string Training::PositionKey() { return Util::GetServerKey() + "TrainingPositionData"; }

// The fallback is not clamped here; ParseLevel applies the limits when the training starts.
int Training::GetStoredLevel() { return engine::Settings::GetInt(LevelKey(), HighestForestStage()); }

// Spaces and tabs around the number are ignored, and what remains must be a number from end to
// end. " +120 " gives 120, "-5" is raised to 1 and "999999" is lowered to 99999. "12a", an empty
// text or a number too big for an int falls back to the highest Forest stage, which is clamped as
// well.
int Training::ParseLevel(const std::string& typed) {
    const size_t first = typed.find_first_not_of(" \t");
    const size_t last = typed.find_last_not_of(" \t");
    int level = 0;
    bool whole = false;
    if (first != std::string::npos) {
        // from_chars does not accept a leading plus, so one is skipped by hand.
        const char* b = typed.data() + first + (typed[first] == '+' ? 1 : 0);
        const char* e = typed.data() + last + 1;
        const auto [end, ec] = std::from_chars(b, e, level);
        // Reaching e proves that no characters are left over; without that test "12a" would pass
        // as 12.
        whole = ec == std::errc() && end == e && b != e;
    }
    if (!whole) level = HighestForestStage();
    // A level outside the ladder has no enemy strength: keep it within the levels there are.
    return std::clamp(level, 1, MAX_TRAINING_LEVEL);
}

void Training::Show() {
    Util::SetTitleFont(title.get());
    P::SetText(title, Format::Str("{0}({1})", Locale::Text("훈련"), Util::GetStageModeTitle(eStageMode::Forest)));
    P::SetText(stage, Format::Str("{0}: ", Locale::Text("스테이지")));
    if (widgets::TextInput* field = stageLevel.get()) field->SetValue(std::to_string(GetStoredLevel()), false);
    P::SetText(startButtonLabel, Locale::Text("훈련 시작"));

    const std::string stored = engine::Settings::GetString(PositionKey());
    if (stored.empty()) {
        // Nothing stored for this server and account: only E, not what another one chose before.
        trainingPositionInfo = {};
        // Index 4 is place E, so a first visit can start at once with one dummy.
        trainingPositionInfo.position[4] = true;
    } else {
        std::string error;
        // Parsing into a separate record keeps the one being edited out of reach until the whole
        // text has been accepted.
        TrainingPositionInfo read;
        if (read.FromJson(stored, &error)) {
            trainingPositionInfo = read;
        } else {
            // A damaged entry reads as the default choice; the stored text stays until the next start.
            engine::Debug::LogWarning("TrainingPositionData: " + error);
            trainingPositionInfo = {};
            trainingPositionInfo.position[4] = true;
        }
    }
    for (int k = 0; k < TrainingPositionInfo::PLACE_COUNT; ++k) {
        if (TrainingPositionItem* item = positionItems[k].get()) {
            // The parent must be set first, because SetPosition reports to it to refresh the start
            // button.
            item->parent = this;
            item->SetPosition(trainingPositionInfo.position[k]);
        }
    }
    // The calls made inside the loop counted places not yet filled in, and an unset item makes no
    // call, so the button is settled once more here.
    UpdateStartButton();
}

// Counts the flags of the items, not trainingPositionInfo, which takes over the player's clicks
// only in OnClick_Start.
int Training::GetSetCount() const {
    int n = 0;
    for (const auto& ref : positionItems)
        if (const TrainingPositionItem* item = ref.get(); item && item->isSet) ++n;
    return n;
}

// Training needs at least one dummy, so with all places empty the button stays disabled.
void Training::UpdateStartButton() { P::SetEnabled(startButton, GetSetCount() > 0); }

void Training::OnClick_Start() {
    SoundManager::PlayButtonClick();
    const widgets::TextInput* field = stageLevel.get();
    // A missing field reads as an empty text and so gives the fallback level.
    const int level = ParseLevel(field ? field->value() : std::string());
    // The parsed level is stored, not the typed text, so the next Show displays the number that
    // was really used.
    engine::Settings::SetInt(LevelKey(), level);
    // A place without an item keeps the flag it was loaded with.
    for (int k = 0; k < TrainingPositionInfo::PLACE_COUNT; ++k)
        if (const TrainingPositionItem* item = positionItems[k].get()) trainingPositionInfo.position[k] = item->isSet;
    engine::Settings::SetString(PositionKey(), trainingPositionInfo.ToJson());

    TrainingInfo info;
    info.stageMode = eStageMode::Forest;
    info.unitLevelType = eUnitLevelType::Normal;
    info.stageLevel = level;
    // Copied to a local before the window closes, so that StartTraining needs nothing from this
    // object afterwards.
    const TrainingPositionInfo places = trainingPositionInfo;
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    GameManager::Instance()->StartTraining(info, places);
}
