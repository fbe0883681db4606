#pragma once
// The puzzle fixture: the items fixture (player, holder, router, HUD with its hint box, sound bank
// and pool) plus helpers to make items of a class, carry them, use a spot the way the pick-up key
// does, and read the hints and one-shot sounds that follow. The player stands at the origin looking
// along +Z.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"
#include "tests/game/interaction/ItemsFixture.h"

class PuzzleTest : public ItemsTest {
 public:
  // A carryable item of class T lying at `en`, with a body and a collider as a level gives it.
  template <class T>
  T& nuevo(const std::string& nombre, engine::Vec3 en = {3, 0.5f, -3}) {
    engine::SceneObject& o = make(nombre);
    o.transform().setPosition(en);
    auto& caja = o.addComponent<engine::BoxCollider>();
    caja.size = engine::Vec3(0.2f);
    auto& cuerpo = o.addComponent<engine::RigidBody>();
    cuerpo.isKinematic = true;
    T& t = o.addComponent<T>();
    t.Nombre = nombre;
    step();
    return t;
  }
  // Takes `i` into the hand, as a tap on it does.
  void llevar(IT_Recogible& i) {
    i.Interaccionar(Accion::Recoger, false);
    step();
  }
  // The hand action on `objeto`, as the pick-up key sends it, and the frame after.
  void usar(IT_Interactivo& objeto) {
    objeto.Interaccionar(Accion::Recoger, false);
    step();
  }
  // Whether the hint box shows `texto` once its short delay has passed.
  bool pista(const std::string& texto) {
    seconds(UI_Observacion::kRetrasoSegundos + 0.05);
    const UI_Observacion* caja = UI_Canvas::canvas ? UI_Canvas::canvas->observacion.get() : nullptr;
    const engine::Text* t = caja ? caja->object().getComponentInChildren<engine::Text>() : nullptr;
    return t && t->enabled() && t->text == texto;
  }
  static int cuenta(std::string_view evento) { return static_cast<int>(eventos(evento).size()); }
  // How many pooled sources play `clip`.
  static int suena(const std::string& clip) {
    int n = 0;
    for (const Sonando& s : sonando()) n += s.clip == clip;
    return n;
  }
};
