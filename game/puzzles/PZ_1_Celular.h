#pragma once
// PZ_1_Celular: the mobile phone. Carried, it adds the call button, and a call rings the house phone;
// dropping it ends the ringing.
#include "engine/core/Object.h"
#include "game/interaction/IT_Recogible.h"

class PZ_1_Telefono;

class PZ_1_Celular : public IT_Recogible {
 public:
  engine::Ref<PZ_1_Telefono> telefono;  // the house phone this mobile rings
  // Set once the house phone has been smashed: the phone has nothing more to call.
  bool Llamo = false;

  void Interaccionar(Accion accion, bool seSolto) override;
  void Recoger(const std::string& ObjetoBrazo) override;

 protected:
  void AlEmpezar() override;

 private:
  void Llamar();
  void CancelarLlamada();
};
