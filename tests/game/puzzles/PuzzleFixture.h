#pragma once
// The puzzle fixture: the items fixture's room (player with arm and holder, HUD with the hint box,
// sound bank and pool, both enemies) plus an exit door that counts, and helpers that build puzzle
// pieces in code: carryable items with a body, interactive objects with a collider.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/ES_Tags.h"
#include "game/player/UI_Canvas.h"
#include "game/player/UI_Observacion.h"
#include "game/puzzles/PZ_Puerta_Final.h"
#include "tests/game/interaction/ItemsFixture.h"

class PuzzleTest : public ItemsTest {
 public:
  PuzzleTest() { montar(); }

  // Loads the room afresh (a scene reload within the same run) and adds the exit door again.
  void recargar(std::uint64_t seed = 1) {
    cargar(seed);
    montar();
  }

  // An object on the interactive layer with a box collider, `T` added, at `en`.
  template <class T>
  T& interactivo(const std::string& nombre, engine::Vec3 en, engine::SceneObject* padre = nullptr) {
    engine::SceneObject& o = make(nombre, padre);
    o.setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
    o.setTag(ES_Tags::Interactivo);
    o.transform().setPosition(en);
    o.addComponent<engine::BoxCollider>().size = engine::Vec3(0.3f);
    return o.addComponent<T>();
  }
  // A carryable item: kinematic body, collider, `T`.
  template <class T>
  T& llevable(const std::string& nombre, engine::Vec3 en) {
    engine::SceneObject& o = make(nombre);
    o.setLayer(engine::Layers::nameToLayer(ES_Tags::Interactivo));
    o.setTag(ES_Tags::Interactivo);
    o.transform().setPosition(en);
    o.addComponent<engine::BoxCollider>().size = engine::Vec3(0.2f);
    o.addComponent<engine::RigidBody>().isKinematic = true;
    return o.addComponent<T>();
  }
  // A carryable item of class T named `nombre` (its `Nombre` too) lying at `en`, after its first frame.
  template <class T>
  T& nuevo(const std::string& nombre, engine::Vec3 en = {3, 0.5f, -3}) {
    engine::SceneObject& o = make(nombre);
    o.transform().setPosition(en);
    o.addComponent<engine::BoxCollider>().size = engine::Vec3(0.2f);
    o.addComponent<engine::RigidBody>().isKinematic = true;
    T& t = o.addComponent<T>();
    t.Nombre = nombre;
    step();
    return t;
  }
  // Takes `i` into the hand, as a tap on it does.
  void tomar(IT_Recogible& i) {
    i.Interaccionar(Accion::Recoger, false);
    step();
  }
  // The hand action on `objeto` as the pick-up key sends it (the press alone), and the frame after.
  void pulsar(IT_Interactivo& objeto) {
    objeto.Interaccionar(Accion::Recoger, false);
    step();
  }
  // The hand action on `i`, pressed and released.
  void usar(IT_Interactivo& i) {
    i.Interaccionar(Accion::Recoger, false);
    i.Interaccionar(Accion::Recoger, true);
    step();
  }
  // The hint now on screen (hints show a quarter second after they are asked for), or empty.
  std::string pista() {
    seconds(0.3);
    UI_Observacion* caja = UI_Canvas::canvas->observacion.get();
    const engine::Text* t = caja ? caja->object().getComponentInChildren<engine::Text>(true) : nullptr;
    return t && t->enabled() ? t->text : std::string();
  }
  int resueltos() const { return puerta->puzles_Desbloqueados; }
  static int veces(std::string_view evento) { return static_cast<int>(eventos(evento).size()); }
  // How many pooled sources play `clip`.
  static int suena(const std::string& clip) {
    int n = 0;
    for (const Sonando& s : sonando()) n += s.clip == clip;
    return n;
  }

  PZ_Puerta_Final* puerta = nullptr;

 private:
  void montar() {
    engine::SceneObject& o = make("PuertaFinal");
    puerta = &o.addComponent<PZ_Puerta_Final>();
    step();
  }
};
