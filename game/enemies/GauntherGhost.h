#pragma once
// GauntherGhost: a ghost that shows up behind the player at random times. When its hidden time is
// over it picks a free spot a few metres behind him (a ray from the player over the drawn distance
// must hit nothing, else it tries again next frame), appears there screaming, stares at him and
// scares him (the fear meter rises while he looks at it). Once shown for showTime it vanishes the
// first frame the player looks away, with a sound, and stays hidden for a random while. The stored
// level number sets the hidden time and the fear that kills.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine
class Fear;

class GauntherGhost : public engine::Component {
 public:
  bool show = false;
  float showTime = 1;  // seconds shown at least
  float hideTimerLow = 10, hideTimerHigh = 30;
  float minDistance = 1, maxDistance = 10;  // metres behind the player
  float backAngle = 45;                     // degrees off straight behind
  float scareForce = 2;
  std::shared_ptr<engine::AudioClip> sound_scream;  // looped while shown
  std::shared_ptr<engine::AudioClip> sound_gone;    // once on vanishing
  engine::Ref<engine::SceneObject> Morvesska;       // the visible ghost
  int levelGame = 0;                                // used when no level is stored
  engine::SceneEvent onPract;                       // at set-up on the practice level
  bool forceAppear = false;                         // appear at the next chance, whatever the timer

  double nextToggleTime = 0;  // engine time at which it may next appear or vanish

  // Copies the stored level into levelGame and applies that level's row.
  void SyncronizeLevels();

  void start() override;
  void update() override;

 private:
  // Tries one spot behind the player; false when something is in the way.
  bool Aparecer();
  void Desaparecer();
  double TiempoOculto() const;
  void Mostrar(bool visible);

  engine::Ref<Fear> fear;
  engine::Ref<engine::SceneObject> playerTransform;
  engine::Ref<engine::AudioSource> audio_;
};
