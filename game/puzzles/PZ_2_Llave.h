#pragma once
// PZ_2_Llave: the key behind the mirror, which opens the chest. It spins in place about the world's
// vertical until a pick-up reaches it. Its body must be kinematic while it spins: the spin writes its
// pose every frame.
#include "engine/scene/Routine.h"
#include "game/interaction/IT_Recogible.h"

class PZ_2_Llave : public IT_Recogible {
 public:
  static constexpr float gradosPorSegundo = 80;

  void Interaccionar(Accion accion, bool seSolto) override;
  void Rotar();
  bool Recogida() const { return recogida; }

 protected:
  void AlEmpezar() override;

 private:
  engine::Routine Girar();
  bool recogida = false;
};
