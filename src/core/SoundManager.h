#pragma once
// Effect sounds and the background music. Effect sounds are registered once by name, each with its own
// channels; a request is only noted, and all requests are carried out together at the next fixed step, so a
// sound asked for many times within one step plays once, on its channels in turn. The music is a rotation of
// six tracks, each scheduling the next when it has run its length. Volumes come from the options.
//
// Lives with the game scene; the channels are audio sources on its own object, the music channel first.
#include <map>
#include <string>
#include <string_view>

#include "combat/eUnitID.h"
#include "core/AudioSourceInfo.h"
#include "core/Singleton.h"

class SoundManager : public SingletonMono_Destroyable<SoundManager> {
public:
    static constexpr const char* BUTTON_CLICK = "Button Click";
    static constexpr const char* ROTATION_CALL = "PlayBGMusic";  // the delayed call that moves the rotation on

    SoundManager() { SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, true); }  // nothing asked for yet

    engine::Ref<engine::AudioSource> bgm;                   // the music channel
    std::map<std::string, AudioSourceInfo> audioSourceDict;  // registered sounds by name
    std::map<std::string, int> audioSourceIndexDict;        // per sound, the channel that plays next
    std::map<std::string, bool> playSoundDict;              // plays asked for since the last fixed step
    std::map<std::string, bool> stopSoundDict;              // stops asked for since the last fixed step
    std::map<std::string, bool> compulsionPlayDict;         // per sound, may restart a channel still playing
    float effectVolume = 0.05f;
    float bgmVolume = 0.5f;
    int maxPlaySound = 2;
    std::string playingBGM;  // resource path of the last music clip asked for
    std::string bgmPath;     // name or path of the current music
    int currentPlayBGMIndex = 0;

    // Music channel without looping, both volumes from the options, every sound registered, music started.
    void Init();
    void SetBGMVolume(float volume);     // -1: the option's volume; 0 while music is switched off
    void SetEffectVolume(float volume);  // -1: the option's volume; 0 while effects are switched off
    void AddEffectSound(const std::string& name, std::string_view respath, int maxsound, float volumeFactor,
                        bool compulsion, bool loop);
    void PlaySound(const std::string& name);  // ignored for a name not registered
    void StopSound(const std::string& name);
    static void PlayButtonClick();  // every button handler calls it first
    // The attack sound of a battle unit, chosen by its job or, for fighters, by its kind; skillNum is unused.
    void PlayAttackSound(eUnitID unitID, int skillNum);
    static std::string GetAttackSound(eUnitID unitID);  // "" for a fighter kind without one

    // A named track plays once from startTime (while music is switched on); an empty name moves the
    // rotation on. loop and volumnFactor are not used.
    void PlayBGM(const std::string& bgmFile, float startTime = 0, bool loop = false, float volumnFactor = 1);
    void PlayBGMusic() { PlayBGM(""); }
    void SetBGM(const std::string& respath);  // the clip at respath, when there is one
    float GetCurrentBGMPlayTime() const;      // the music clip's full length
    bool IsPlayingBGM(std::string_view bgmName) const;
    bool IsPlayingBGM() const;  // true while nothing plays, or while what plays is not a defeat track
    void StopBGM();

protected:
    void Awake() override;
    void FixedUpdate() override;  // carries out the requests

private:
    void SetSoundList();
    bool PlayRegistered(const std::string& name);
};
