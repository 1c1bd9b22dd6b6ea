#pragma once
// The training set-up window (window Training): the stage level the dummies are made for and the enemy
// places they stand on. Both are remembered per server and account and handed to the game driver.
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "heroes/TrainingPositionInfo.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class TextInput;
}  // namespace widgets
class TrainingPositionItem;

class Training : public engine::Behaviour, public iWindowShow<> {
public:
    // A typed level is kept within 1 and this: the highest training level there is.
    static constexpr int MAX_TRAINING_LEVEL = 99999;

    engine::Ref<widgets::Label> title, stage, startButtonLabel;
    engine::Ref<widgets::TextInput> stageLevel;
    engine::Ref<widgets::Button> startButton;
    std::array<engine::Ref<TrainingPositionItem>, TrainingPositionInfo::PLACE_COUNT> positionItems;
    TrainingPositionInfo trainingPositionInfo;  // the record being edited

    void Show() override;
    void UpdateStartButton();
    int GetSetCount() const;
    void OnClick_Start();

    static std::string LevelKey();     // "<server key>TrainingLevel"
    static std::string PositionKey();  // "<server key>TrainingPositionData"
    // The stored level, or the highest really cleared Forest stage while none is stored.
    static int GetStoredLevel();
    // The level a typed text stands for: a whole number kept within 1..MAX_TRAINING_LEVEL, else the
    // highest really cleared Forest stage.
    static int ParseLevel(const std::string& typed);

    static void RegisterTemplate();  // "Prefabs/MessageBox/Training"
};
