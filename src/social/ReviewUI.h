#pragma once
// The review prompt: a small blinking side notice of the main screen, due when no rating was asked for
// yet or a whole day after the stored "ReviewDate", and shown after 300 s more of unpaused play once the
// beginner missions are done. A tap opens the review window; its answer moves "ReviewDate" 4 days ahead
// (rated) or 2 (later). Callers reach the prompt the main screen built through the statics; without one
// they do nothing.
#include <array>
#include <string>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class ReviewUI : public SingletonMono_Destroyable<ReviewUI>, public iMessageBox {
public:
    static constexpr float ANI_TIME = 0.5f;        // seconds of one blink half
    static constexpr float SCALE_ANI_TIME = 0.4f;  // kept; no rule reads it
    static constexpr float SHOW_TIME = 300.0f;     // seconds of play from due to shown
    static constexpr int DUE_CHECK_FRAMES = 300;   // the stored date is compared on every 300th frame
    static constexpr int RATED_DAYS = 4, LATER_DAYS = 2;
    static constexpr const char* REVIEW_DATE_KEY = "ReviewDate";

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::GameObject> contentContainer, main;
    // The notice's places by how many other side notices are shown (0, 1 or 2); the layout's.
    std::array<engine::Vector3, 3> mainPos{engine::Vector3{0, 0, 0}, engine::Vector3{0, -70, 0},
                                           engine::Vector3{0, -140, 0}};

    // ---- state
    bool inverseEffect = false;
    float sumTime = 0;
    float v = 0;
    float time = ANI_TIME;
    float sumTimeForPopup = 0;
    std::string reviewDate;
    bool inited = false;
    bool needToShowReview = false;

    static void Init();  // when the first stage starts
    static void Show();
    static void Hide();
    static bool IsShow();
    static void ShowShowContent(bool show);
    void OnClick_Item();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // The prompt under `parent`, where the main screen places it.
    static ReviewUI* Build(engine::GameObject* parent);
    static ReviewUI* Current();

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    void ReadReviewDate();
    void UpdatePosition();
    static inline engine::Ref<ReviewUI> current;
};
