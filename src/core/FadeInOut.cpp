/*
 * Runs a screen fade as a coroutine that recolours one of two overlays each frame. InitFade picks
 * the overlay and shows the starting colour; DoFadeOut and DoFadeIn both go through Begin, which
 * starts coFade. A change of overlay kind needs InitFade before the fade, since coFade reads the
 * stored kind at each step and reports it at the end.
 */
#include "core/FadeInOut.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "widgets/FullScreenImage.h"
#include "widgets/MeshColor.h"

engine::Color FadeInOut::BeginColor(eFadeEffectType effectType, eFadeType fadeType) {
    return fadeType == eFadeType::FadeOut ? engine::Color::clear() : DuringColor(effectType, 1);
}

engine::Color FadeInOut::DuringColor(eFadeEffectType effectType, float cover) {
    float g = effectType == eFadeEffectType::Mesh ? MESH_GREY : 0.0f;
    return {g, g, g, cover};
}

engine::Color FadeInOut::EndColor(eFadeEffectType effectType, eFadeType fadeType) {
    return fadeType == eFadeType::FadeIn ? engine::Color::clear() : DuringColor(effectType, 1);
}

void FadeInOut::ShowColor(engine::Color color) {
    if (fadeEffectType == eFadeEffectType::Mesh) {
        // With no overlay set nothing is drawn, but the fade still keeps its timing and reports
        // its end.
        if (widgets::MeshColor* mesh = screenMesh.get()) {
            mesh->color = color;
            mesh->visible = true;
        }
    } else if (widgets::FullScreenImage* image = screen.get()) {
        image->SetColor(color);
        image->gameObject()->SetActive(true);
    }
}

void FadeInOut::InitFade(eFadeType fade, eFadeEffectType effectType) {
    fadeEffectType = effectType;
    ShowColor(BeginColor(effectType, fade));
}

void FadeInOut::DoFadeOut(iFadeInOut* caller, bool needToDestroy, float duration) {
    Begin(caller, needToDestroy, duration, eFadeType::FadeOut);
}

void FadeInOut::DoFadeIn(iFadeInOut* caller, bool needToDestroy, float duration) {
    Begin(caller, needToDestroy, duration, eFadeType::FadeIn);
}

void FadeInOut::Begin(iFadeInOut* caller, bool needToDestroy, float duration, eFadeType fadeType) {
    // A caller that is a scene object may be gone by the time the fade ends; it is then not told.
    auto* object = dynamic_cast<engine::Object*>(caller);
    StartCoroutine(coFade(caller, object != nullptr, engine::Ref<engine::Object>(object), needToDestroy, duration,
                          fadeType));
}

void FadeInOut::Stop() { StopAllCoroutines(); }

engine::Routine FadeInOut::coFade(iFadeInOut* caller, bool callerIsObject, engine::Ref<engine::Object> callerObject,
                                  bool needToDestroy, float duration, eFadeType fadeType) {
    ShowColor(BeginColor(fadeEffectType, fadeType));
    float elapsed = 0;
    // The step that would reach the duration is left to EndColor below, so the final colour is
    // exact whatever the curve gives at 1. A zero duration skips the loop, so nothing is divided
    // by zero.
    while (duration > elapsed + engine::Time::deltaTime()) {
        elapsed += engine::Time::deltaTime();
        float a = curve.Evaluate(elapsed / duration);
        ShowColor(DuringColor(fadeEffectType, fadeType == eFadeType::FadeIn ? 1 - a : a));
        co_await engine::NextFrame{};
    }
    ShowColor(EndColor(fadeEffectType, fadeType));
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{duration + 0.1f};
    // An empty Ref alone can't tell a destroyed object from a caller that was no engine object;
    // callerIsObject does. The caller is told before Destroy is asked for.
    if (caller && !(callerIsObject && !callerObject)) caller->OnComplete(fadeType, fadeEffectType);
    if (needToDestroy) engine::Destroy(gameObject());
}
