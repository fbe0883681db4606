#pragma once
// DR_Iman: the magnet on the drone. A key flown within half a metre sticks to it in a fixed pose; the
// player then takes the key from the drone, and the magnet catches nothing more.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

class DR_Iman : public engine::Component {
 public:
  static constexpr float kAlcance = 0.5f;  // metres

  engine::Vec3 posicionLlave{0};  // the key's local position on the magnet
  engine::Vec3 rotacionLlave{0};  // its local angles, degrees
  bool llaveEnIman = false;
  engine::Ref<engine::SceneObject> llave;  // the key it can catch; cleared when taken

  void Atraer();
  void SoltarLlave();

  void start() override;
  void update() override;
};
