#pragma once
// WeaponExample: a minimal test weapon on the shot and reload inputs, with its cartridge count on a
// text. It only logs what it does; no level uses it.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}
class FP_Input;

class WeaponExample : public engine::Component {
 public:
  inline static const std::string kTextoDisparo = "WeaponExample: shot";
  inline static const std::string kTextoVacio = "WeaponExample: empty";
  inline static const std::string kTextoRecargando = "WeaponExample: reloading";
  inline static const std::string kTextoRecargado = "WeaponExample: reloaded";
  inline static const std::string kRotulo = "Munición: ";

  engine::Ref<FP_Input> playerInput;
  float shootRate = 0.15f;  // seconds between shots at least
  float reloadTime = 1;
  std::int32_t ammoCount = 15;
  std::int32_t municionMaxima = 0;  // copied from ammoCount at start
  float proximoDisparo = 0;         // game time from which the next shot is allowed
  bool recargando = false;
  // Stands in for the on-screen label: caption and count, written each frame.
  engine::Ref<engine::Text> rotulo;

  void start() override;
  void update() override;
  void Shoot();
  void Reload();

 private:
  engine::Routine recargar();
};
