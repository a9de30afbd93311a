// Plays music and sounds by type through a pool of audio sources. Callers never hold a source: they
// raise PlaySomeSoundOnce / PlaySomeSoundContinuous with a SoundType. This class also holds the two
// global switches every part of the game may use (the player's settings are copied into them).
//
// Lifecycle: one scene component (FxBuilder makes it). Set `soundStorageSO` (and, if wanted, the
// source template and `audioParent`) before it wakes: Awake fills the pool with
// `deffaultAudioSourcesCount` sources. The channels are listened to while it is enabled. A
// continuous sound is a routine on the manager that checks every `dellayToCheskSoundMs`; it ends
// with the manager, leaving its source as it was.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/signal/Subscriptions.h"
#include "game/events/SoundManagerEvents.h"
#include "game/frame/PlayerSettings.h"
#include "game/fx/AudioSourceObject.h"
#include "game/fx/SoundsStorage.h"
#include "game/types/SoundType.h"

namespace hunt {

class SoundManager : public Component, public SoundManagerEvents {
public:
    /// Music and sounds switches; true until the player's settings are applied (PlayerSettings).
    static inline bool& CanPlayMusic = PlayerSettings::CanPlayMusic;
    static inline bool& CanPlaySounds = PlayerSettings::CanPlaySounds;

    /// An object with an AudioSource and an AudioSourceObject: what the pool is made of by default.
    static Template DefaultSourceTemplate();

    /// The records to play; must outlive the manager. Null: every play logs a problem.
    const SoundsStorage* soundStorageSO = nullptr;
    /// Copied for each pooled source; its root must carry an AudioSourceObject.
    Template sourceTemplate = DefaultSourceTemplate();
    /// Parent of the pooled sources; null = this object.
    Transform* audioParent = nullptr;
    /// Sources made when the manager wakes (>= 0).
    int deffaultAudioSourcesCount = 10;
    /// Milliseconds between checks of a continuous sound (> 0).
    int dellayToCheskSoundMs = 250;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adds one source to the pool.
    AudioSourceObject& AddAudioSource();
    /// The first free pooled source; adds one when all are busy.
    AudioSourceObject& GetFreeAudioSource();
    /// The first pooled source playing `type` exists and is busy.
    bool CheckSource(SoundType type) const;
    void PrepareStartingAudioSources();
    const std::vector<Ref<AudioSourceObject>>& audioSourceObjects() const { return audioSourceObjects_; }

    void PlaySoundOnce(SoundType type);
    void PlaySoundContinuous(SoundType type, std::function<bool()> condition);
    void StopSomeSound(SoundType type);
    void StopAllSound();
    void StopAllSoundNotMusic();

    /// The switch that gates `type`: CanPlayMusic for the melody, CanPlaySounds for the rest.
    static bool IsAllowed(SoundType type);

    const char* TypeName() const override { return "SoundManager"; }

private:
    Routine ContinuousLoop(SoundType type, std::function<bool()> condition);
    const SomeSound* Record(SoundType type) const;
    static void LogProblem(const char* what);

    std::vector<Ref<AudioSourceObject>> audioSourceObjects_;
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
