/*
 * Counts plugged wires in wiresAmount and leaves the visible result to update. The pick-up action
 * uses up a carried wire and calls Abrir, which plays the sound, raises the count and records the
 * event. The next update shows the wire object for that count and, at the fourth, fires IEn and
 * sets _abierto, which closes the board to further wires.
 */
#include "game/puzzles/WiresPuzzle.h"

#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"
#include "game/puzzles/Wire_Item.h"

static const engine::ComponentClass<WiresPuzzle> registration("WiresPuzzle", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("wire1", &WiresPuzzle::wire1);
  c.field("wire2", &WiresPuzzle::wire2);
  c.field("wire3", &WiresPuzzle::wire3);
  c.field("wire4", &WiresPuzzle::wire4);
  c.field("observacion", &WiresPuzzle::observacion);
  c.field("observacion2", &WiresPuzzle::observacion2);
  c.field("IEn", &WiresPuzzle::IEn);
  c.operation("Abrir", &WiresPuzzle::Abrir);
});

WiresPuzzle::WiresPuzzle() : observacion(PZ_Textos::FaltaAlgo), observacion2(PZ_Textos::FaltaAlgo) {}

void WiresPuzzle::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  // A complete board takes nothing: the pick-up key reaches it with or without the hand button, and a
  // wire thrown away here may be one another board still needs.
  if (accion != Accion::Recoger || seSolto || _abierto) return;
  IT_Cartera* cartera = IT_Cartera::cartera();
  // The cartera must hold a Wire_Item; with anything else, or no cartera, the player only gets the
  // hint.
  if (cartera && cartera->Contiene<Wire_Item>()) {
    if (auto* llevado = cartera->Obtener_ElementoEnCartera<IT_Recogible>()) llevado->Suprimir();
    Abrir();
  } else {
    Puzles::Pista(observacion);
  }
}

void WiresPuzzle::Abrir() {
  // Checked here as well because Abrir is also a registered operation, callable without passing
  // through Interaccionar.
  if (_abierto) return;
  Puzles::Sonar(&Sonidos::plugIn_Wire, transform().position(), 0.3f);
  ++wiresAmount;
  Eventos::Registrar(Eventos::CableConectado, &object(), std::to_string(wiresAmount));
}

void WiresPuzzle::update() {
  VisibleParaMano = !_abierto;
  engine::SceneObject* cables[kCables] = {wire1.get(), wire2.get(), wire3.get(), wire4.get()};
  // A count of 1 shows wire1, at index 0; the range check keeps a count of 0 from reading index
  // -1.
  if (wiresAmount >= 1 && wiresAmount <= kCables)
    if (engine::SceneObject* c = cables[wiresAmount - 1]) c->setActive(true);
  if (wiresAmount == kCables) {
    IEn.invoke();
    _abierto = true;
    VisibleParaMano = false;
    Puzles::Pista(observacion2);
    // Back to 0 so that this block does not run again on the next frame; _abierto then stops Abrir
    // from raising the count.
    wiresAmount = 0;
  }
}
