/*
 * Routes sound requests by type to pooled audio sources. A one-shot passes the player's switch,
 * takes an idle source and is then left to free itself; a continuous sound also gets a routine
 * here that polls its condition and stops the source when it no longer holds. Stop requests act
 * directly on the sources by their current type, and a polling routine notices at its next check
 * that it has lost its source. Exceptions raised while starting a sound or polling its condition
 * are logged, so they do not reach the caller.
 */
#include "game/fx/SoundManager.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace hunt {

Template SoundManager::DefaultSourceTemplate() {
    return Template("AudioSource", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& object = scene.CreateGameObject("AudioSource", parent);
        object.AddComponent<AudioSource>();
        object.AddComponent<AudioSourceObject>();
        return object;
    });
}

void SoundManager::Awake() { PrepareStartingAudioSources(); }

void SoundManager::PrepareStartingAudioSources() {
    for (int i = 0; i < deffaultAudioSourcesCount; ++i) AddAudioSource();
}

void SoundManager::OnEnable() {
    subscriptions_.Add(PlaySomeSoundOnce, [this](SoundType type) { PlaySoundOnce(type); });
    subscriptions_.Add(PlaySomeSoundContinuous, [this](SoundType type, const std::function<bool()>& condition) {
        PlaySoundContinuous(type, condition);
    });
    subscriptions_.Add(StopSomeSoundNow, [this](SoundType type) { StopSomeSound(type); });
    subscriptions_.Add(StopAllSoundNow, [this] { StopAllSound(); });
    subscriptions_.Add(StopAllSoundWithoutMelodyNow, [this] { StopAllSoundNotMusic(); });
}

void SoundManager::OnDisable() { subscriptions_.Clear(); }

AudioSourceObject& SoundManager::AddAudioSource() {
    HUNT_ASSERT(sourceTemplate.valid(),
                "SoundManager.sourceTemplate is empty; keep DefaultSourceTemplate() or give one");
    GameObject& object = sourceTemplate.Instantiate(scene(), audioParent != nullptr ? audioParent : &transform());
    auto* source = object.GetComponent<AudioSourceObject>();
    HUNT_ASSERT(source != nullptr, "the SoundManager's source template must put an AudioSourceObject on its root");
    // The returned reference is to the component, not to the vector slot, so it stays valid when
    // the vector grows.
    audioSourceObjects_.emplace_back(source);
    return *source;
}

// Throws on a destroyed source met before a free one; the play methods catch that and log it.
AudioSourceObject& SoundManager::GetFreeAudioSource() {
    for (std::size_t i = 0; i < audioSourceObjects_.size(); ++i) {
        AudioSourceObject* source = audioSourceObjects_[i].get();
        if (source == nullptr) {
            throw std::runtime_error("pooled audio source " + std::to_string(i) +
                                     " was destroyed; pooled sources are reused, never destroyed");
        }
        if (!source->IsBusy()) return *source;
    }
    return AddAudioSource();
}

// The first source with this type decides the answer. Destroyed sources are skipped here, whereas
// GetFreeAudioSource throws on them.
bool SoundManager::CheckSource(SoundType type) const {
    for (const Ref<AudioSourceObject>& ref : audioSourceObjects_) {
        const AudioSourceObject* source = ref.get();
        if (source != nullptr && source->SourceSoundType() == type) return source->IsBusy();
    }
    return false;
}

bool SoundManager::IsAllowed(SoundType type) { return type == SoundType::MainMelody ? CanPlayMusic : CanPlaySounds; }

// A missing storage throws, but a type without a record gives null, which PlaySound accepts by
// playing nothing.
const SomeSound* SoundManager::Record(SoundType type) const {
    if (soundStorageSO == nullptr) throw std::runtime_error("no SoundsStorage given to the SoundManager");
    return soundStorageSO->GetConcreteSound(type);
}

void SoundManager::LogProblem(const char* what) {
    Debug::Log(FormatIndexed("Problem with SoundManager - {0}", {what}));
}

void SoundManager::PlaySoundOnce(SoundType type) {
    if (!IsAllowed(type)) return;
    try {
        // The source is chosen before the record is looked up, so with all sources busy the pool
        // grows even if no sound then starts.
        GetFreeAudioSource().PlaySound(Record(type), false);
    } catch (const std::exception& error) {
        LogProblem(error.what());
    }
}

// The condition is taken by value and moved into the routine, which outlives this call.
void SoundManager::PlaySoundContinuous(SoundType type, std::function<bool()> condition) {
    StartRoutine(ContinuousLoop(type, std::move(condition)));
}

Routine SoundManager::ContinuousLoop(SoundType type, std::function<bool()> condition) {
    // A Ref rather than a pointer, because the source may be destroyed while the routine waits. It
    // stays empty when the type is already playing or switched off, and the loop below is then
    // skipped.
    Ref<AudioSourceObject> held;
    try {
        if (!CheckSource(type) && IsAllowed(type)) {
            AudioSourceObject& source = GetFreeAudioSource();
            source.PlaySound(Record(type), true);
            held = &source;
        }
    } catch (const std::exception& error) {
        LogProblem(error.what());
    }
    // Ends early too when someone else stopped the source (StopSomeSound...): it may already be
    // playing another sound that this loop must not cut off.
    const auto stillOurs = [&] { return held && held->IsBusy() && held->SourceSoundType() == type; };
    bool keepPlaying = stillOurs();
    while (keepPlaying) {
        try {
            // Runs before the first wait, so a condition that is already false, or an empty one,
            // stops the sound straight away. Switching the sound off in the settings ends it here
            // too.
            keepPlaying = condition && condition() && IsAllowed(type);
        } catch (const std::exception& error) {
            LogProblem(error.what());
            // A throwing condition counts as finished; otherwise a looping source would go on with
            // nobody to stop it.
            keepPlaying = false;
        }
        if (keepPlaying) {
            // The cast comes before the division, as integer division would turn 250 ms into 0 s.
            // At 0.25 s per check, the sound can outlast its condition by about that long.
            co_await WaitSecondsRealtime(static_cast<float>(dellayToCheskSoundMs) / 1000.0f);
            keepPlaying = stillOurs();
        } else if (stillOurs()) {
            held->StopSound();
        }
    }
}

void SoundManager::StopSomeSound(SoundType type) {
    for (const Ref<AudioSourceObject>& ref : audioSourceObjects_) {
        // Stops each source playing this type, since several one-shots of it may overlap.
        if (ref && ref->SourceSoundType() == type) ref->StopSound();
    }
}

void SoundManager::StopAllSound() {
    for (const Ref<AudioSourceObject>& ref : audioSourceObjects_) {
        if (ref) ref->StopSound();
    }
}

void SoundManager::StopAllSoundNotMusic() {
    for (const Ref<AudioSourceObject>& ref : audioSourceObjects_) {
        if (ref && ref->SourceSoundType() != SoundType::MainMelody) ref->StopSound();
    }
}

}  // namespace hunt
