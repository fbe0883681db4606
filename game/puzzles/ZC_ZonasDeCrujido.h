#pragma once
// ZC_ZonasDeCrujido: the creaking boards of a level are on only for the harder difficulties (Extremo,
// Dificil, Fantasma); on Normal, Facil or with no difficulty set they stay off for the whole scene.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

class ZC_ZonasDeCrujido : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> zonas;  // holds every creaking board of the level

  void start() override;
};
