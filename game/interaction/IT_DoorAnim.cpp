/*
 * Works a door through an animator: the opening and closing methods pass the wanted state to
 * Cambiar, and fixedUpdate hands _abierta to the animator as a number. The sound depends on
 * tipoDeSonido and differs between the plain toggle, the unlocking toggle and the forced calls.
 * Only the plain toggle fires the scene events by itself.
 */
#include "game/interaction/IT_DoorAnim.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_Tags.h"
#include "game/enemies/EN_Enemigo.h"

static const engine::RegisterEnum<IT_DoorAnim::TipoDeSonido> tipoNames({"Madera", "Tejido", "Metal", "Gates", "Crankk",
                                                                        "lever", "shkafchik"});

static const engine::ComponentClass<IT_DoorAnim> registration("IT_DoorAnim", [](auto& c) {
  c.template base<IT_PuertaBase>();
  c.field("tipoDeSonido", &IT_DoorAnim::tipoDeSonido);
  c.field("IneractionEvent", &IT_DoorAnim::IneractionEvent);
  c.field("OpenEvent", &IT_DoorAnim::OpenEvent);
  c.field("CloseEvent", &IT_DoorAnim::CloseEvent);
  c.field("waitEvent", &IT_DoorAnim::waitEvent);
  c.field("delay2", &IT_DoorAnim::delay2);
  c.operation("Abrir_PuertaConCerrojo", &IT_DoorAnim::Abrir_PuertaConCerrojo);
  c.operation("CheckIfOpen", &IT_DoorAnim::CheckIfOpen);
  c.operation("BlockOpening", &IT_DoorAnim::BlockOpening);
  c.operation("Disbloq", &IT_DoorAnim::Disbloq);
  c.operation("disblockOpening", &IT_DoorAnim::disblockOpening);
  c.operation("Abrir_PuertaBezZamka", &IT_DoorAnim::Abrir_PuertaBezZamka);
  c.operation("Cerrar_PuertaBezZamka", &IT_DoorAnim::Cerrar_PuertaBezZamka);
});

using Tipo = IT_DoorAnim::TipoDeSonido;

void IT_DoorAnim::awake() {
  IT_PuertaBase::awake();
  // The animator may sit on a parent, while the collider is looked for on this object alone.
  animador = object().getComponentInParent<engine::Animator>(true);
  collider = object().getComponent<engine::Collider>();
}

void IT_DoorAnim::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  // Fires before the state changes, unlike OpenEvent and CloseEvent, which CheckIfOpen fires at
  // the end. waitEvent follows on its own after delay2 seconds.
  IneractionEvent.invoke();
  startRoutine(WaitEvent());
  Cambiar(!_abierta);
  if (reproducirSonido) {
    // Read after Cambiar, so Madera and shkafchik choose their sound by the state the door ended
    // in. The other types with a sound use one for both directions, and Metal is silent.
    switch (tipoDeSonido) {
      case Tipo::Madera:
        Sonar(_abierta ? &Sonidos::puerta_abriendose : &Sonidos::puerta_cerrandose, 0.475f);
        break;
      case Tipo::Tejido:
        Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
        break;
      case Tipo::Metal:
        break;
      case Tipo::Gates:
        Sonar(&Sonidos::openGates, 0.2f);
        break;
      case Tipo::Crankk:
        Sonar(&Sonidos::openCrank, 0.2f);
        break;
      case Tipo::lever:
        Sonar(&Sonidos::openLever, 0.2f);
        break;
      case Tipo::shkafchik:
        Sonar(_abierta ? &Sonidos::shkaO : &Sonidos::shkaclo, 0.475f);
        break;
    }
  }
  CerrojoAbierto();
  CheckIfOpen();
}

engine::Routine IT_DoorAnim::WaitEvent() {
  co_await engine::Wait(delay2);
  waitEvent.invoke();
}

// Toggles and clears the key lock in one step. Madera plays two sounds together here, and Crankk,
// lever and shkafchik, which sound in the plain toggle, are silent.
void IT_DoorAnim::Abrir_PuertaConCerrojo() {
  Cambiar(!_abierta);
  cerradaConLlave = false;
  switch (tipoDeSonido) {
    case Tipo::Madera:
      Sonar(&Sonidos::puerta_cerrada, 0.3f);
      Sonar(&Sonidos::puerta_abriendose, 0.475f);
      break;
    case Tipo::Tejido:
      Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
      break;
    case Tipo::Gates:
      Sonar(&Sonidos::openGates, 0.2f);
      break;
    case Tipo::Metal:
    case Tipo::Crankk:
    case Tipo::lever:
    case Tipo::shkafchik:
      break;
  }
  CerrojoAbierto();
  // A tap's hand timeout, still running, gives the hand back.
  VisibleParaMano = false;
}

// Reports the present state without changing it, so calling it again fires the same event again.
void IT_DoorAnim::CheckIfOpen() {
  if (_abierta) {
    OpenEvent.invoke();
  } else {
    CloseEvent.invoke();
  }
}

// Lifts both locks but leaves the door where it is.
void IT_DoorAnim::disblockOpening() {
  cerradaConLlave = false;
  bloqueada = false;
}

// Shared by the two forced calls, which must run Cambiar first because Madera chooses by _abierta.
void IT_DoorAnim::SonarForzada() {
  switch (tipoDeSonido) {
    case Tipo::Madera:
      Sonar(_abierta ? &Sonidos::puerta_abriendose : &Sonidos::puerta_cerrandose, 0.475f);
      break;
    case Tipo::Tejido:
      Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
      break;
    case Tipo::Gates:
      Sonar(&Sonidos::openGates, 0.2f);
      break;
    case Tipo::Metal:
    case Tipo::Crankk:
    case Tipo::lever:
    case Tipo::shkafchik:
      break;
  }
}

// Asks for a fixed state rather than a toggle, so a repeated call does not close the door again.
// It leaves cerradaConLlave alone and does not call CheckIfOpen.
void IT_DoorAnim::Abrir_PuertaBezZamka() {
  Cambiar(true);
  SonarForzada();
  CerrojoAbierto();
}

void IT_DoorAnim::Cerrar_PuertaBezZamka() {
  Cambiar(false);
  SonarForzada();
  CerrojoAbierto();
}

void IT_DoorAnim::fixedUpdate() {
  // Sent at every physics step, so the animator follows _abierta whichever method changed it.
  if (engine::Animator* a = animador.get()) a->setInteger(kParametroAbierta, _abierta ? 1 : 0);
  // An open leaf becomes a trigger and stops blocking bodies. This step never makes it solid
  // again.
  if (_abierta)
    if (engine::Collider* hoja = collider.get()) hoja->isTrigger = true;
}

void IT_DoorAnim::update() {
  ComprobarSolidez(collider.get());
}

bool IT_DoorAnim::InformarEnemigo(const std::string& etiqueta) {
  // Only the first enemy opens animated doors.
  if (etiqueta != ES_Tags::Enemigo) return false;
  // The handle may be empty, and false then tells the caller that nobody was informed. On success
  // the enemy receives this door; nothing opens here.
  EN_Enemigo* e = enemigoEscena.get();
  if (!e) return false;
  e->Informar_AbrirPuerta(this);
  return true;
}
