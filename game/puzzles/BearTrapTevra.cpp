/*
 * Closes on whoever sets it off and, if that is the player, holds him until he struggles free or
 * an enemy attacks. onTriggerEnter locks his movement and lends the shared screen button to this
 * trap; presses reach untrappedTry, which lowers trapAmount, and update calls Soltar once it is
 * used up. trapped means the trap has closed, while sujetaJugador_ means it holds the player, and
 * only the second leads to a release. Note the two similar names: Saltar snaps the trap shut,
 * Soltar lets go.
 */
#include "game/puzzles/BearTrapTevra.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"
#include "game/interaction/Accion.h"
#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_BotonTrampa.h"

static const engine::ComponentClass<BearTrapTevra> registration("BearTrapTevra", [](auto& c) {
  c.field("trapAmount", &BearTrapTevra::trapAmount);
  c.field("randon", &BearTrapTevra::randon);
  c.field("animator", &BearTrapTevra::animator);
  c.field("dontUsed", &BearTrapTevra::dontUsed);
  c.operation("untrappedTry", &BearTrapTevra::untrappedTry);
});

void BearTrapTevra::start() {
  engine::World& w = world();
  jugador = w.findObjectOfType<JG_Jugador>();
  canvasEst = w.findWithTag(ES_Tags::CanvasEstado);
  enemigoEscena = w.findObjectOfType<EN_Enemigo>(true);
  enemigoOrlEscena = w.findObjectOfType<EN_EnemigoOrl>(true);
  contr = w.findObjectOfType<engine::CharacterController>();
  rigidbody = object().getComponent<engine::RigidBody>();
  // An animator linked in the scene takes precedence over the one found below this object.
  if (!animator) animator = object().getComponentInChildren<engine::Animator>();
  UntrBut = w.findWithTag(ES_Tags::BotonLiberarse);
  trappedScreen = w.findWithTag(ES_Tags::PantallaAtrapado);
  if (engine::SceneObject* b = UntrBut.get()) {
    UntrappedButton = b->getComponent<engine::Button>();
    barTrapped = b->getComponentInChildren<engine::Image>(true);
    textFillAnim = b->getComponent<engine::Animator>();
    boton_ = b->getComponent<UI_BotonTrampa>();
  }
  // Replaces any value from the scene. From a trapAmount of 1, the draw means between 2 and about
  // 20 presses to get free.
  randon = engine::Random::range(0.05f, 0.5f);
}

void BearTrapTevra::onTriggerEnter(engine::Collider& other) {
  // dontUsed is true while the trap may still close. Both tests are needed: trapped blocks a
  // second closing, and dontUsed blocks one after a release, when trapped is false again but the
  // object still awaits removal.
  if (!dontUsed || trapped) return;
  const engine::SceneObject& o = other.object();
  if (o.compareTag(ES_Tags::PresenciaJugador)) {
    if (engine::Animator* a = textFillAnim.get()) a->play(kEstadoTextoMostrar);
    if (ES_Controles* c = ES_Controles::controles.get()) c->Click(Accion::Soltar, false);
    const engine::Vec3 aqui = transform().position();
    // The noise is placed at the trap, so enemies of both kinds are told of this spot.
    if (EN_Enemigo* e = enemigoEscena.get()) e->Ruido(aqui, EN_Enemigo::EventoEspecial::Nulo);
    if (EN_EnemigoOrl* e = enemigoOrlEscena.get()) e->Ruido(aqui, EN_EnemigoOrl::EventoEspecialOrl::Nulo);
    if (JG_Jugador* j = jugador.get()) j->BloquearMovimientoCap();
    Saltar();
    if (engine::Image* barra = barTrapped.get()) {
      barra->setEnabled(true);
      barra->fillAmount = trapAmount;
    }
    if (engine::Button* b = UntrappedButton.get()) b->setEnabled(true);
    Pantalla(true);
    // The shared button answers this trap alone from now on.
    engine::Ref<BearTrapTevra> yo(this);
    if (UI_BotonTrampa* boton = boton_.get())
      boton->Escuchar([yo] {
        // The button can outlive the trap, so the callback goes through a reference and does
        // nothing once the trap is gone.
        if (BearTrapTevra* t = yo.get()) t->untrappedTry();
      });
    trapped = true;
    sujetaJugador_ = true;
    Eventos::Registrar(Eventos::TrampaCerrada, &object());
  } else if (o.compareTag(ES_Tags::DisparaTrampa)) {
    // Set off without the player: the trap closes and is removed after the delay. sujetaJugador_
    // stays false, so update and onDestroy leave the player and the button alone.
    Saltar();
    world().destroy(object(), kEsperaRetirar);
    trapped = true;
    Eventos::Registrar(Eventos::TrampaCerrada, &object(), o.name());
  }
}

void BearTrapTevra::untrappedTry() {
  if (!SujetaAlJugador()) return;
  // With trapAmount 1 and randon 0.3 the presses leave 0.7, 0.4, 0.1 and -0.2, so the fourth frees
  // the player. The release itself waits for the next update.
  trapAmount -= randon;
  if (engine::Image* barra = barTrapped.get()) barra->fillAmount = trapAmount;
}

void BearTrapTevra::update() {
  if (!trapped || !sujetaJugador_) return;
  // An attack ends the hold at once, whatever is left of trapAmount, and the bar is emptied to
  // match.
  const bool atacado = AlgunEnemigoAtacando();
  if (atacado)
    if (engine::Image* barra = barTrapped.get()) barra->fillAmount = 0;
  if (trapAmount <= 0 || atacado) Soltar();
}

// Watches the one enemy of each class found in start; a missing one counts as not attacking.
bool BearTrapTevra::AlgunEnemigoAtacando() const {
  const EN_Enemigo* e = enemigoEscena.get();
  const EN_EnemigoOrl* o = enemigoOrlEscena.get();
  return (e && e->_atacando) || (o && o->_atacando);
}

void BearTrapTevra::Saltar() {
  // Made kinematic, the body no longer moves under forces once the trap has shut.
  if (engine::RigidBody* b = rigidbody.get()) b->isKinematic = true;
  if (engine::Animator* a = animator.get()) a->play(kEstadoCerrar);
  Sonar(true);
}

void BearTrapTevra::Soltar() {
  if (engine::Animator* a = textFillAnim.get()) a->play(kEstadoTextoOcultar);
  if (engine::Image* barra = barTrapped.get()) barra->setEnabled(false);
  if (engine::Button* b = UntrappedButton.get()) b->setEnabled(false);
  if (UI_BotonTrampa* boton = boton_.get()) boton->Callar();
  Pantalla(false);
  // Keeps the opened trap from catching again during the delay before it is removed.
  dontUsed = false;
  if (engine::CharacterController* c = contr.get()) c->setEnabled(true);
  // Only the trap's own lock: a catch that set the trap off keeps the player held by its own.
  if (JG_Jugador* j = jugador.get()) j->DesbloquearMovimientoCap();
  Sonar(false);
  if (engine::Animator* a = animator.get()) a->play(kEstadoAbrir);
  world().destroy(object(), kEsperaRetirar);
  trapped = false;
  // Has to be cleared before the delayed removal; otherwise onDestroy would undo the movement lock
  // a second time.
  sujetaJugador_ = false;
  Eventos::Registrar(Eventos::TrampaEscapada, &object());
}

void BearTrapTevra::onDestroy() {
  // A trap removed while it holds the player lets go of him and of the button.
  if (!sujetaJugador_) return;
  // The same clean-up as in Soltar, cut down to what outlives the trap: the button's callback, the
  // screen and the player's lock.
  if (UI_BotonTrampa* boton = boton_.get()) boton->Callar();
  Pantalla(false);
  if (JG_Jugador* j = jugador.get()) j->DesbloquearMovimientoCap();
}

void BearTrapTevra::Pantalla(bool visible) {
  // The screen stays an active object (it is found by its tag); what it shows is its image.
  if (engine::SceneObject* p = trappedScreen.get())
    if (engine::Image* imagen = p->getComponent<engine::Image>()) imagen->setEnabled(visible);
}

// Plays the closing sound for true and the release sound for false, at the trap's position. The
// audio player and the sound table are both required, but the scene state is optional and null is
// passed in its place.
void BearTrapTevra::Sonar(bool cierre) const {
  ST_Audio* audio = ST_Audio::audio.get();
  const Sonidos* sonidos = Sonidos::sonidos.get();
  if (!audio || !sonidos) return;
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(cierre ? sonidos->BearTrapCatch : sonidos->BearTrapuntrap, transform().position(),
                                   kVolumen, escena ? escena->audioGlobal : nullptr);
}
