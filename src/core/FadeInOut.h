#pragma once
// Covers the screen with an overlay and changes its opacity over a time along `curve`: a fade-out goes from
// clear to covered, a fade-in from covered to clear. duration + 0.1 s after the end colour was set, the
// caller is told through iFadeInOut. The overlay stays shown after a fade-in (fully clear).
#include "core/iFadeInOut.h"
#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace widgets {
class FullScreenImage;
class MeshColor;
}  // namespace widgets

class FadeInOut : public engine::Behaviour {
public:
    static constexpr float MESH_GREY = 39.0f / 255.0f;  // the mesh overlay's colour while covered

    engine::AnimationCurve curve;  // progress 0..1 to cover 0..1; a straight line unless the scene sets one
    engine::Ref<widgets::FullScreenImage> screen;
    engine::Ref<widgets::MeshColor> screenMesh;
    eFadeEffectType fadeEffectType = eFadeEffectType::Screen;  // changed only by InitFade

    // Stores the overlay, puts the beginning colour of a `fade` on it and shows it.
    void InitFade(eFadeType fade, eFadeEffectType effectType);
    void DoFadeOut(iFadeInOut* caller, bool needToDestroy, float duration);
    void DoFadeIn(iFadeInOut* caller, bool needToDestroy, float duration);
    void Stop();  // a running fade stops where it is and tells nobody

    // Colours of the overlay, by its kind and the fade's direction.
    static engine::Color BeginColor(eFadeEffectType effectType, eFadeType fadeType);
    static engine::Color DuringColor(eFadeEffectType effectType, float cover);
    static engine::Color EndColor(eFadeEffectType effectType, eFadeType fadeType);

private:
    engine::Routine coFade(iFadeInOut* caller, bool callerIsObject, engine::Ref<engine::Object> callerObject,
                           bool needToDestroy, float duration, eFadeType fadeType);
    void Begin(iFadeInOut* caller, bool needToDestroy, float duration, eFadeType fadeType);
    void ShowColor(engine::Color color);
};
