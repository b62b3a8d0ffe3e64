#pragma once

// The audio device, opened on first use. When no device opens (a machine
// without sound, a broken driver) the game plays silently: one log line says
// so, and clips and sources still work without making a sound.
class AudioSystem {
public:
    // True when sound can be heard. Tries to open the device once.
    static bool Open();
    static bool IsAvailable();
    // Plays silently without opening a device until Close: headless runs
    // have no one to hear them, and a device's mixing thread costs start-up
    // and quit time.
    static void KeepSilent();
    // Frees the cached clips and closes the device; the next use opens it again.
    static void Close();
};
