#pragma once
// What a row of the player ranking and a row of the guild ranking share: rank, rating, a grade icon whose tap
// names the grade, and a frame tinted for the own row whose tap opens the row's owner.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "server/WireEnums.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class RankingRow : public engine::Behaviour, public iMessageBox {
public:
    engine::Ref<widgets::Label> rank, rating;
    engine::Ref<widgets::Sprite> gradeIcon, frame;
    bool isMine = false;

    virtual void OnClick_Item() = 0;
    void OnClick_GradeInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    // Registers the UI template `name` (once): an object with W on it and its tappable frame, then
    // `fill(row)` for W's own labels and sprites.
    template <class W, class Fill>
    static void RegisterRow(const char* name, Fill fill) {
        const std::string path = TemplatePath(name);
        if (engine::Templates::Exists(path)) return;
        engine::Templates::Register(path, [name, fill](engine::GameObject* parent) {
            engine::GameObject* go = ItemWindowParts::Object(parent, name);
            W* row = go->AddComponent<W>();
            row->AddFrame();
            fill(row);
            return go;
        });
    }
    void AddFrame();      // "Frame", a button over the row's sprite
    void AddGradeIcon();  // "GradeIcon", a button that names the grade
    // Rank, rating and grade icon of the row, its frame tinted when it is the own one.
    void ShowRow(int ranking, const std::string& ratingText, eRankGrade grade, bool mine);
    virtual eRankGrade Grade() const = 0;

private:
    static std::string TemplatePath(const char* name);
};
