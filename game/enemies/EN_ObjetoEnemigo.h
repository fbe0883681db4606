#pragma once
// EN_ObjetoEnemigo: the base of the objects an enemy uses when it walks into them (the ringing house
// phone). The enemy uses an object that is on offer (Disponible) and not used up (Utilizado); only
// the object and its subclasses change the two flags. A subclass overrides Interaccionar and calls
// the base first.
#include "engine/scene/Component.h"

class EN_ObjetoEnemigo : public engine::Component {
 public:
  bool Utilizado() const { return utilizado_; }
  bool Disponible() const { return disponible_; }
  virtual void Interaccionar() {}

 protected:
  void AsignarUtilizado(bool v) { utilizado_ = v; }
  void AsignarDisponible(bool v) { disponible_ = v; }

 private:
  bool utilizado_ = false;
  bool disponible_ = false;
};
