/*
 * Turns key presses and actions from callers into calls on one target object. Click picks the
 * target from three bit masks, while update reads the key bindings and either goes through Click
 * or delivers straight to a chosen slot. Both slots are read from IT_Cartera at each delivery and
 * the object in view is reached through a registered callback, so no target is stored here. awake
 * publishes the router in controles.
 */
#include "game/player/ES_Controles.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/enemies/EN_Vision.h"
#include "game/interaction/IT_Cartera.h"

static const engine::ComponentClass<ES_Controles> registration("ES_Controles", [](auto& c) {
  c.field("onQinvis", &ES_Controles::onQinvis);
  c.field("teclas", &ES_Controles::teclas);
});

void ES_Controles::Teclas::describe(engine::StructFields<Teclas>& f) {
  f.field("recoger", &Teclas::recoger)
      .field("soltar", &Teclas::soltar)
      .field("manejar", &Teclas::manejar)
      .field("acelerar", &Teclas::acelerar)
      .field("frenar", &Teclas::frenar)
      .field("izquierda", &Teclas::izquierda)
      .field("derecha", &Teclas::derecha)
      .field("dejarDeUsar", &Teclas::dejarDeUsar)
      .field("usarObjeto", &Teclas::usarObjeto)
      .field("entrar", &Teclas::entrar)
      .field("salir", &Teclas::salir)
      .field("ganchoYDisparo", &Teclas::ganchoYDisparo)
      .field("ocultarJugador", &Teclas::ocultarJugador)
      .field("escenaInicial", &Teclas::escenaInicial);
}

void ES_Controles::awake() {
  controles = this;
}

void ES_Controles::Click(Accion accion, bool seSolto) {
  // Unsigned, so that negative codes fall out with the ones above 23.
  const auto codigo = static_cast<std::uint32_t>(accion);
  // The range test must precede the shift, because shifting a 32-bit value by 32 or more is
  // undefined. A code of -1 becomes 4294967295 and is dropped here.
  if (codigo >= static_cast<std::uint32_t>(kNumeroDeAcciones)) return;
  const std::uint32_t bit = 1u << codigo;
  // Code 7 gives bit 0x80, which is in 0x7c98, so it goes to the item in use; code 6 gives 0x40,
  // found in 0x400045, so it goes to the handler. The three masks share no bit, so the order of
  // the tests does not change the target.
  if (bit & kAccionesEnUso) {
    alElementoEnUso(accion, seSolto);
  } else if (bit & kAccionesLlevado) {
    alElementoEnCartera(accion, seSolto);
  } else if (bit & kAccionesEnVista) {
    if (interaccionar_Click) interaccionar_Click(accion, seSolto);
  }
}

void ES_Controles::alElementoEnUso(Accion accion, bool seSolto) {
  IT_Cartera* cartera = IT_Cartera::cartera();
  if (!cartera) return;
  if (IT_Interactivo* enUso = cartera->ElementoEnUso()) enUso->Interaccionar(accion, seSolto);
}

void ES_Controles::alElementoEnCartera(Accion accion, bool seSolto) {
  IT_Cartera* cartera = IT_Cartera::cartera();
  if (!cartera) return;
  if (IT_Interactivo* llevado = cartera->ElementoEnCartera()) llevado->Interaccionar(accion, seSolto);
}

void ES_Controles::alManejador(Accion accion, bool seSolto) const {
  // Calling an empty std::function throws, so the action is dropped until a handler is registered.
  if (interaccionar_Click) interaccionar_Click(accion, seSolto);
}

void ES_Controles::update() {
  using engine::Input;
  // Each delivery may change the slots (a drop empties the carried one), so every step reads them anew.
  auto enUso = [] { return IT_Cartera::cartera() && IT_Cartera::cartera()->ElementoEnUso(); };
  auto llevando = [] { return IT_Cartera::cartera() && IT_Cartera::cartera()->ElementoEnCartera(); };

  // Working something with no finger on the screen: no direction is held. Click routes this nowhere.
  if (enUso() && Input::touchCount() == 0) Click(Accion::SinFlechas, false);

  if (Input::getKeyDown(teclas.recoger)) {
    // Both actions reach the same handler, one after the other, so one key serves for picking up
    // and for getting in.
    Click(Accion::Recoger, false);
    Click(Accion::Entrar, false);
  }
  if (Input::getKeyDown(teclas.soltar)) {
    if (llevando()) Click(Accion::Soltar, false);
    Click(Accion::Salir, false);
  }
  if (Input::getKeyDown(teclas.manejar)) alManejador(Accion::Manejar, false);

  // The four steering keys send their release too, so that a held direction lets go.
  const std::pair<const std::string*, Accion> direcciones[] = {
      {&teclas.acelerar, Accion::Acelerar},
      {&teclas.frenar, Accion::Frenar},
      {&teclas.izquierda, Accion::MoverIzquierda},
      {&teclas.derecha, Accion::MoverDerecha},
  };
  // A press is sent with false and a release with true. If both fall in one frame, the press goes
  // first.
  for (const auto& [tecla, accion] : direcciones) {
    if (Input::getKeyDown(*tecla)) alElementoEnUso(accion, false);
    if (Input::getKeyUp(*tecla)) alElementoEnUso(accion, true);
  }

  if (Input::getKeyDown(teclas.dejarDeUsar)) alElementoEnUso(Accion::DejarDeUsar, false);
#ifndef NDEBUG
  if (onQinvis && Input::getKeyDown(teclas.ocultarJugador)) {
    // Flips just the Depuracion reason, by passing the opposite of its current value.
    if (EN_Vision* vision = world().findObjectOfType<EN_Vision>())
      vision->Ignorar(EN_Vision::MotivoIgnorar::Depuracion, !vision->Ignorando(EN_Vision::MotivoIgnorar::Depuracion));
  }
#endif
  if (Input::getKeyDown(teclas.usarObjeto)) alElementoEnCartera(Accion::Usar_ObjetoRecodigo, false);
  if (Input::getKeyDown(teclas.entrar)) alManejador(Accion::Entrar, false);
  if (Input::getKeyDown(teclas.salir)) alElementoEnUso(Accion::Salir, false);
  // The carried item is fetched after BajarGancho has been delivered, so Disparar goes to whatever
  // is carried by then.
  if (Input::getKeyDown(teclas.ganchoYDisparo)) {
    alElementoEnUso(Accion::BajarGancho, false);
    alElementoEnCartera(Accion::Disparar, false);
  }
#ifndef NDEBUG
  if (Input::getKeyDown(teclas.escenaInicial)) world().loadScene(0);
#endif
}
