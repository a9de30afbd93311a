// Settings that apply to every sound at once: the game's sound on/off flag sets `volume`.
// Static for the whole run, like the flag it mirrors.
#pragma once

namespace hunt {

class AudioListener {
public:
    /// 0..1 gain on everything mixed; 0 silences without stopping anything.
    static inline float volume = 1.0f;
    /// While true no source advances (play heads freeze) and nothing is heard.
    static inline bool pause = false;
};

}  // namespace hunt
