/*
 * Plays effects by request and music by a self-renewing timer. PlaySound and StopSound mark a name
 * and wake FixedUpdate, which starts or stops the channels that AddEffectSound made and then goes
 * idle again. Music uses its own channel: PlayBGM with an empty name starts the next track and
 * schedules itself for when that track has run its length. Awake has to run before Init, since the
 * music channel must exist and come first on the object.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <unordered_map>

#include "battle/GameManager.h"
#include "core/GameOption.h"
#include "core/SoundList.h"
#include "core/UnitVocabulary.h"
#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"

namespace {

// Unit sounds play at half the effect volume: with the option at 0.8 their channels get 0.4.
constexpr float kUnitVolumeFactor = 0.5f;

// Fighters (tankers, knights and dealers) sound by their kind.
const std::unordered_map<eUnitID, const char*>& FighterSounds() {
    // Built by the lambda on the first call and kept for the rest of the run, so later calls just
    // return the reference.
    static const std::unordered_map<eUnitID, const char*> table = [] {
        using U = eUnitID;
        struct Row {
            const char* sound;
            std::initializer_list<U> kinds;
        };
        // Grouped by sound to keep the list short, then turned round below into one entry per
        // kind. Since emplace keeps an existing key, a kind listed in two rows would keep the
        // sound of the earlier row.
        const Row rows[] = {
            {"sword-1",
             {U::Champion, U::Master, U::Sergeant, U::Dragonguard, U::Thunderer, U::Thunderguard, U::Elflord, U::Hero,
              U::General, U::Shocktrooper, U::Swordsman, U::Bandit, U::Nfighter, U::Myrmidon, U::Nwarrior, U::Peasant,
              U::Knight}},
            {"sword", {U::Goldenwarrior, U::Efraim, U::Elvishbladedancer, U::Heavycamelrider}},
            {"staff", {U::Celestial}},
            {"spear", {U::Cotinga, U::Horseman, U::GrandKnight, U::Hknight, U::Warrior, U::Guard}},
            {"fist",
             {U::Blackknight, U::Armageddon, U::Blademaster, U::Burner, U::Fighter, U::Fire, U::Flameheart, U::Flare,
              U::Hurricane, U::Inferno, U::Sky, U::Clasher, U::Enforcer, U::Ghast, U::Ghost, U::Nightgaunt, U::Spectre,
              U::Wraith, U::Woseancient, U::Wose, U::Soullessdrake, U::Soullessdwarf, U::Soullessgoblin,
              U::Soullessmounted, U::Soullesssaurian, U::Soullessswimmer, U::Soullesstroll, U::Soullesswose}},
            {"flame-big", {U::Ancientdragon, U::Youngdragon, U::Golddragon, U::Glider}},
            {"axe",
             {U::Berserker, U::Dwarvesfighter, U::Pathfinder, U::Runesmith, U::Scout, U::Sentinel, U::Stalwart,
              U::Ulfserker, U::Steelclad, U::Highwayman}},
            {"club", {U::Footpad, U::Thug, U::Rogueknightdefend}},
            {"mace", {U::Fugitive, U::Outlaw, U::Royalwarrior, U::Siegetrooper}},
            {"claws", {U::Mfighter, U::Mwarrior}},
            {"zombie-attack", {U::Ghoul, U::Zombie, U::Zombiewose, U::Soulless}},
        };
        std::unordered_map<eUnitID, const char*> t;
        for (const Row& row : rows)
            for (U kind : row.kinds) t.emplace(kind, row.sound);
        return t;
    }();
    return table;
}

// GetAttackSound picks from these with Range(0, 6), so a change in their number has to be made
// there too.
constexpr const char* kMageSounds[] = {"magic-missile-1",      "magic-missile-1-miss", "magic-missile-2",
                                       "magic-missile-2-miss", "magic-missile-3",      "magic-missile-3-miss"};

bool MusicOn() { return GameOption::GetOptionValue(eOptionType::BackgroundSoundOnOff) != 0; }
float MusicVolumeOption() { return GameOption::GetOptionSliderValue(eOptionType::BackgroundSoundVolume); }

}  // namespace

void SoundManager::Awake() {
    // The music channel is the first channel on this object.
    if (!bgm) bgm = gameObject()->AddComponent<engine::AudioSource>();
}

// The volumes are set before anything plays, with -1 asking for the option values. A second call
// registers nothing twice, because known names are skipped, but it does move the music on to the
// next track.
void SoundManager::Init() {
    if (bgm) bgm->loop = false;
    SetBGMVolume(-1);
    SetEffectVolume(-1);
    SetSoundList();
    PlayBGM("");
}

// The music switch wins over the argument: while it is off even an explicit volume becomes 0.
// Unlike the effect volume, the result reaches the channel at once.
void SoundManager::SetBGMVolume(float volume) {
    if (!MusicOn())
        volume = 0;
    else if (volume == -1)
        volume = MusicVolumeOption();
    bgmVolume = volume;
    if (bgm) bgm->SetVolume(volume);
}

// Just stores the value. PlayRegistered applies it at the next start of a sound, so a channel
// already sounding keeps its old volume.
void SoundManager::SetEffectVolume(float volume) {
    if (GameOption::GetOptionValue(eOptionType::EffectSoundOnOff) == 0)
        volume = 0;
    else if (volume == -1)
        volume = GameOption::GetOptionSliderValue(eOptionType::EffectSoundVolume);
    effectVolume = volume;
}

// With maxPlaySound at 2 a sound gets two channels, so the 117 listed names make up to 234 audio
// sources on this object.
void SoundManager::SetSoundList() {
    for (std::string_view name : SoundList::UI_SOUNDS)
        AddEffectSound(std::string(name), SoundList::UI_FOLDER, maxPlaySound, 1, true, false);
    for (std::string_view name : SoundList::MUSIC_EFFECT_SOUNDS)
        AddEffectSound(std::string(name), SoundList::MUSIC_EFFECT_FOLDER, maxPlaySound, 1, true, false);
    for (std::string_view name : SoundList::UNIT_SOUNDS)
        AddEffectSound(std::string(name), SoundList::UNIT_FOLDER, maxPlaySound, kUnitVolumeFactor, true, false);
}

// Gives the sound maxsound channels that share one clip. The check for a known name comes first,
// because a second registration would add further audio sources to the object.
void SoundManager::AddEffectSound(const std::string& name, std::string_view respath, int maxsound, float volumeFactor,
                                  bool compulsion, bool loop) {
    if (audioSourceDict.count(name)) return;
    auto clip = engine::AudioClip::Load(std::string(respath) + name);
    if (!clip) return;  // a missing file leaves the name unregistered
    AudioSourceInfo info;
    info.volumeFactor = volumeFactor;
    for (int i = 0; i < maxsound; ++i) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        // Muted before Play, or the whole list would be heard during registration. PlayRegistered
        // sets the real volume later.
        source->SetVolume(0);
        source->loop = loop;
        source->Play();  // a silent start readies the clip for its first real play
        source->SetTime(0);
        info.sourceList.emplace_back(source);
    }
    // The maps are filled together, so a name found in audioSourceDict also has its next channel
    // and its restart rule.
    audioSourceDict[name] = std::move(info);
    audioSourceIndexDict[name] = 0;
    playSoundDict[name] = false;
    compulsionPlayDict[name] = compulsion;
}

void SoundManager::PlaySound(const std::string& name) {
    if (!audioSourceDict.count(name)) return;
    playSoundDict[name] = true;
    SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, false);
}

// Takes any name, registered or not; FixedUpdate passes over the unknown ones.
void SoundManager::StopSound(const std::string& name) {
    stopSoundDict.try_emplace(name, true);
    SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, false);
}

void SoundManager::PlayButtonClick() {
    Instance()->PlaySound(BUTTON_CLICK);
    if (GameManager::inited) {
        ToolTip::Hide();
        Toast::Hide(false);  // the event toast stays
    }
}

// Starts the sound on its next channel and returns true only if it did start. With two channels,
// successive plays use channel 0, 1, 0, so a new play overlaps the previous one and cuts off the
// one before that.
bool SoundManager::PlayRegistered(const std::string& name) {
    auto found = audioSourceDict.find(name);
    if (found == audioSourceDict.end() || found->second.sourceList.empty()) return false;
    AudioSourceInfo& info = found->second;
    int& index = audioSourceIndexDict[name];
    if (index < 0 || index >= static_cast<int>(info.sourceList.size())) index = 0;
    engine::AudioSource* channel = info.sourceList[index].get();
    if (!channel) return false;
    if (!compulsionPlayDict[name] && channel->isPlaying()) return false;  // waits for its channel
    channel->SetVolume(effectVolume * info.volumeFactor);
    channel->Stop();  // from position 0
    channel->Play();
    index = index + 1 >= static_cast<int>(info.sourceList.size()) ? 0 : index + 1;
    return true;
}

// Plays are carried out before stops, so a sound asked to play and to stop within the same step
// ends up silent, whichever request came first.
void SoundManager::FixedUpdate() {
    bool played = false;
    for (auto& [name, requested] : playSoundDict)
        if (requested && PlayRegistered(name)) played = true;
    bool stopped = !stopSoundDict.empty();
    for (auto& [name, unused] : stopSoundDict) {
        auto found = audioSourceDict.find(name);
        if (found == audioSourceDict.end()) continue;
        for (auto& channel : found->second.sourceList)
            if (channel) channel->Stop();
    }
    if (played) playSoundDict.clear();
    if (stopped) stopSoundDict.clear();
    // With no request left (a play still waiting for its channel is one) the step has nothing to do
    // until the next PlaySound or StopSound.
    const bool waiting =
        std::any_of(playSoundDict.begin(), playSoundDict.end(), [](const auto& request) { return request.second; });
    if (!waiting && stopSoundDict.empty()) SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, true);
}

// The job decides, except for tankers, knights and dealers, which are looked up by kind. A mage
// gets a random one of six sounds, so two calls for the same unit can differ.
std::string SoundManager::GetAttackSound(eUnitID unitID) {
    switch (Util::GetUnitJob(unitID)) {
        case eUnitJob::Assassin: return "throw-1";
        case eUnitJob::Buffer: return "poison";
        case eUnitJob::Mage: return kMageSounds[engine::Random::Range(0, 6)];
        case eUnitJob::Healer: return "magic-holy-miss-4";
        case eUnitJob::DarkMage: return "magic-missile-2-miss";
        case eUnitJob::Range: return "bow";
        case eUnitJob::WarriorTanker:
        case eUnitJob::Knight:
        case eUnitJob::WarriorDelaer: {
            auto found = FighterSounds().find(unitID);
            return found == FighterSounds().end() ? "" : found->second;
        }
        default: return "";
    }
}

void SoundManager::PlayAttackSound(eUnitID unitID, int /*skillNum*/) {
    std::string sound = GetAttackSound(unitID);
    if (!sound.empty()) PlaySound(sound);  // "sword" and "zombie-attack" are not registered and stay silent
}

// Cancelling the pending rotation call comes first, so it cannot cut into a named track or run
// beside a newly scheduled one. A named track schedules nothing itself: when it ends, music stays
// silent until the next PlayBGM.
void SoundManager::PlayBGM(const std::string& bgmFile, float startTime, bool /*loop*/, float /*volumnFactor*/) {
    CancelInvoke(ROTATION_CALL);
    if (!bgm) return;
    // A named track respects the music switch as the rotation does.
    if (!MusicOn()) return;
    if (!bgmFile.empty()) {
        bgmPath = std::string(SoundList::MUSIC_FOLDER) + bgmFile;
        SetBGM(bgmPath);
        bgm->SetVolume(MusicVolumeOption());
        bgm->loop = false;
        bgm->Stop();
        bgm->SetTime(startTime);
        bgm->Play();
        return;
    }
    // The index is stepped before the track ends, so it names the next track, not the current one.
    // After position 5, "Merry_Monsters", it returns to 0, "gwendolyn".
    std::string_view name = SoundList::MUSIC[currentPlayBGMIndex % SoundList::MUSIC.size()];
    bgmPath = std::string(name);
    currentPlayBGMIndex = currentPlayBGMIndex + 1 >= static_cast<int>(SoundList::MUSIC.size()) ? 0 : currentPlayBGMIndex + 1;
    SetBGM(std::string(SoundList::MUSIC_FOLDER) + bgmPath);
    bgm->SetVolume(MusicVolumeOption());
    bgm->loop = false;
    bgm->Stop();
    bgm->Play();
    // The length is read after SetBGM, so the delay belongs to the clip just set.
    Invoke(ROTATION_CALL, GetCurrentBGMPlayTime(), [this] { PlayBGMusic(); });
}

// playingBGM takes the path even if no clip loads; the channel then keeps its previous clip.
void SoundManager::SetBGM(const std::string& respath) {
    playingBGM = respath;
    if (auto clip = engine::AudioClip::Load(respath); clip && bgm) bgm->SetClip(clip);
}

float SoundManager::GetCurrentBGMPlayTime() const {
    return bgm && bgm->clip() ? bgm->clip()->length() : 0;
}

// Searches for part of the text because bgmPath holds a bare name for the rotation but a full path
// for a named track. "ruins" matches both "ruins" and "Sound/Music/ruins".
bool SoundManager::IsPlayingBGM(std::string_view bgmName) const {
    return bgm && bgm->isPlaying() && bgmPath.find(bgmName) != std::string::npos;
}

bool SoundManager::IsPlayingBGM() const {
    if (!bgm || !bgm->isPlaying()) return true;
    return bgmPath.find("defeat") == std::string::npos;
}

// Cancelling the rotation call keeps the music stopped; otherwise the next track would start when
// this one's length had run out. The rewind relies on Awake having added the music channel as the
// first audio source.
void SoundManager::StopBGM() {
    if (bgm) bgm->Stop();
    CancelInvoke(ROTATION_CALL);
    if (auto* first = gameObject()->GetComponent<engine::AudioSource>()) first->SetTime(0);
}
