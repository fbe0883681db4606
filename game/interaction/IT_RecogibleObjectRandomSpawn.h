#pragma once
// IT_RecogibleObjectRandomSpawn: the base of interactive objects that are not carried themselves but
// take a random spawn spot of their group at start (the cellar's holders and object spawners).
#include "engine/core/Object.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/OJ_Posicion.h"

namespace engine {
class SceneObject;
}
class OJ_Contenido;

class IT_RecogibleObjectRandomSpawn : public IT_Interactivo {
 public:
  engine::Ref<engine::SceneObject> posicionAsignada;  // the spot taken at start
  bool posicionarseAleatoriamente = false;
  bool hacerHijo = true;  // become a child of the spot (else only move to its position)
  engine::Ref<OJ_Contenido> contenido;
  OJ_Posicion::Grupo grupo = OJ_Posicion::Grupo::TamañoPequeño;

  void awake() final;
  void start() final;

 protected:
  // The placement before the first frame and the set-up at creation; a subclass calls the base first.
  virtual void AlEmpezar();
  virtual void AlCrear();
};
