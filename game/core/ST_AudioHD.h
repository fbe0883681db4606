#pragma once
// ST_AudioHD: muffles a set of sources while a wall stands between this object and the player: each
// source eases toward half its base volume while the line is blocked and back to the base volume
// when it is clear. The base volumes are the sources' volumes at the moment this is enabled, and
// disabling puts them back at once.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
}  // namespace engine

class ST_AudioHD : public engine::Component {
 public:
  // The share of the base volume kept while blocked.
  inline static float factorAmortiguado = 0.5f;
  // Per second: each frame a source covers frame time × 5 (at most all) of the way to its target.
  static constexpr float kRapidez = 5;

  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::Ref<engine::SceneObject> jugador;
  int layer = 0;  // layer mask of what counts as a wall

  void onEnable() override;
  void onDisable() override;

  const std::vector<float>& VolumenesBase() const { return volumenesBase_; }

 private:
  engine::Routine Amortiguar();

  std::vector<float> volumenesBase_;
  engine::RoutineHandle rutina_;
};
