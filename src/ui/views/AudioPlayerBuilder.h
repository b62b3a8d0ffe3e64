#pragma once

class AudioPlayer;
class GameObject;
struct ContentDatabase;

// The audio player with its two sources: the music loop of the content and
// the UI sound source, both at the volumes we mixed the sounds for.
AudioPlayer* BuildAudioPlayer(GameObject& parent, const ContentDatabase& content);
