#pragma once
// WiresPuzzle: a socket board that takes four wires, one at a time, shows each plugged wire and fires
// IEn when the fourth goes in. A complete board takes no more wires.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/SceneEvent.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class SceneObject;
}

class WiresPuzzle : public IT_Interactivo {
 public:
  static constexpr std::int32_t kCables = 4;

  std::int32_t wiresAmount = 0;  // wires plugged and not yet reported
  engine::Ref<engine::SceneObject> wire1, wire2, wire3, wire4;
  std::string observacion;   // while wires are missing
  std::string observacion2;  // when the fourth wire goes in
  engine::SceneEvent IEn;

  WiresPuzzle();
  void Interaccionar(Accion accion, bool seSolto) override;
  void Abrir();
  bool Abierto() const { return _abierto; }

  void update() override;

 private:
  bool _abierto = false;
};
