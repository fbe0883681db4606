#pragma once
// AudioSource: plays clips from its object. Play state is kept here in unscaled time: a clip played
// at pitch p is playing for exactly length / p seconds (isPlaying() turns false on the first frame
// whose unscaled time reaches the end, give or take the frame loop's 1e-6 s tolerance), whatever the
// backend. A pitch change counts from the frame it was made in; a loop change from the next frame.
//
// What is heard: volume × the gains of the output group and its parents × the roll-off, blended by
// spatialBlend between 2-D (no roll-off, centred) and 3-D (roll-off by the distance to the listener).
// AudioSystem::effectiveGain reports that number.
//
// A disabled source (or one on an inactive object) is not playing and ignores play(); disabling stops
// it, and enabling plays its clip again when playOnAwake is set.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace engine {

// Logarithmic: gain minDistance / distance beyond minDistance, held from maxDistance on.
// Linear: 1 up to minDistance, falling in a straight line to 0 at maxDistance.
enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSystem;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0 to 1
  float pitch = 1;   // playback rate; 0 holds the clip still
  bool loop = false;
  bool mute = false;  // plays on, unheard
  bool playOnAwake = true;
  float spatialBlend = 0;  // 0 = 2-D, 1 = 3-D
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;                                   // metres
  float maxDistance = 500;                                 // metres
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;  // none: straight to the listener

  // Starts `clip` from the beginning (or from the position set with setTime while stopped),
  // restarting it if it plays. One-shots go on.
  void play();
  // Stops the clip and every one-shot.
  void stop();
  // Holds the clip and the one-shots at their positions; unPause() goes on from there.
  void pause();
  void unPause();
  // Plays `oneShot` once over whatever this source plays, at volume × volumeScale; the clip field is
  // left alone. Ignored when disabled.
  void playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // The clip or a one-shot is sounding (not paused, not ended).
  bool isPlaying() const;
  bool isPaused() const;
  // The clip's play position in seconds (0 when stopped). Setting it moves a playing clip there, or
  // gives the position the next play() starts from.
  double time() const;
  void setTime(double seconds);

  // Plays `clip` once at `position` on a new object with a 3-D source (logarithmic roll-off, no mixer
  // group); the object is removed when the clip ends.
  static void playClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position, float volume = 1);

  void onEnable() override;
  void onDisable() override;

  // ---- used by AudioSystem ----
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // clip seconds at `since`
    double since = 0;     // unscaled time
    float rate = 1;       // pitch in effect since `since`
    float volumeScale = 1;
    bool loop = false;
    bool paused = false;
    double positionAt(double now) const;
    bool endedAt(double now) const;
  };
  bool temporary() const { return temporary_; }
  bool hasVoices() const { return main_.clip || !oneShots_.empty(); }
  // Ends voices whose time is up and takes in pitch and loop changes.
  void advance(double now, AudioBackend* backend);
  template <class F>
  void forEachVoice(F&& f) const {
    if (main_.clip) f(main_);
    for (const Voice& v : oneShots_) f(v);
  }
  void stopVoices(AudioBackend* backend);                 // without touching the requested start position
  void restartVoices(AudioBackend& backend, double now);  // on a new backend

 private:
  AudioSystem* system() const;
  Voice startVoice(const std::shared_ptr<AudioClip>& c, double position, bool voiceLoop, float volumeScale);
  Voice main_;  // main_.clip is empty while stopped
  std::vector<Voice> oneShots_;
  double startAt_ = 0;  // where the next play() begins
  bool temporary_ = false;
};

}  // namespace engine
