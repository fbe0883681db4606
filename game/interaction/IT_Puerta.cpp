/*
 * The base class decides whether a tap counts; this code turns an accepted one into a state
 * change, a sound, a lifted lock and an open or close event. A tap with the key ends in the same
 * toggle, since AbrirConLlave is not overridden. The lever, forced and locking operations skip the
 * tap rules. Physics steps turn the leaf, and update makes it solid again once it is shut.
 */
#include "game/interaction/IT_Puerta.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/ES_Tags.h"
#include "game/enemies/EN_Enemigo.h"
#include "game/enemies/EN_EnemigoOrl.h"

static const engine::RegisterEnum<IT_Puerta::TipoDeSonido> tipoNames({"Madera", "Tejido", "Metal", "Boxebox",
                                                                      "Shkafchik"});

static const engine::ComponentClass<IT_Puerta> registration("IT_Puerta", [](auto& c) {
  c.template base<IT_PuertaBase>();
  c.field("tipoDeSonido", &IT_Puerta::tipoDeSonido);
  c.field("_velocidad", &IT_Puerta::_velocidad);
  c.field("IneractionEvent", &IT_Puerta::IneractionEvent);
  c.field("OpenEvent", &IT_Puerta::OpenEvent);
  c.field("CloseEvent", &IT_Puerta::CloseEvent);
  c.operation("Abrir_PuertaConCerrojo", &IT_Puerta::Abrir_PuertaConCerrojo);
  c.operation("CheckIfOpen", &IT_Puerta::CheckIfOpen);
  c.operation("BlockOpening", &IT_Puerta::BlockOpening);
  c.operation("blockDoor", &IT_Puerta::blockDoor);
  c.operation("disblockOpening", &IT_Puerta::disblockOpening);
  c.operation("Open_PuertaBezZamka", &IT_Puerta::Open_PuertaBezZamka);
  c.operation("Close_PuertaBezZamka", &IT_Puerta::Close_PuertaBezZamka);
});

using Tipo = IT_Puerta::TipoDeSonido;

void IT_Puerta::awake() {
  // The base step finds the first enemy and the nav obstacle; without this call the override would
  // leave both unset.
  IT_PuertaBase::awake();
  enemigoOrlEscena = world().findObjectOfType<EN_EnemigoOrl>(true);
  colliderPuerta = object().getComponent<engine::Collider>();
}

void IT_Puerta::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  Cambiar(!_abierta);
  if (reproducirSonido) {
    switch (tipoDeSonido) {
      case Tipo::Madera:
        Sonar(_abierta ? &Sonidos::puerta_abriendose : &Sonidos::puerta_cerrandose, 0.475f);
        break;
      case Tipo::Tejido:
        Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
        break;
      case Tipo::Metal:
        break;
      case Tipo::Boxebox:
        Sonar(_abierta ? &Sonidos::boxOpen : &Sonidos::boxClose, 0.475f);
        break;
      case Tipo::Shkafchik:
        Sonar(_abierta ? &Sonidos::shkaO : &Sonidos::shkaclo, 0.475f);
        break;
    }
  }
  CerrojoAbierto();
  // The event goes last, so listeners see the new state. A CloseEvent listener that calls
  // blockDoor keeps its lock, because CerrojoAbierto has already run.
  CheckIfOpen();
}

void IT_Puerta::PuertaCerrada(bool delJugador) {
  IT_PuertaBase::PuertaCerrada(delJugador);
  Obstaculo(true);
}

void IT_Puerta::Abrir_PuertaConCerrojo() {
  Cambiar(!_abierta);
  // The same pair whichever way the lever turns the door.
  switch (tipoDeSonido) {
    case Tipo::Madera:
      Sonar(&Sonidos::puerta_cerrada, 0.3f);
      Sonar(&Sonidos::puerta_abriendose, 0.475f);
      break;
    case Tipo::Tejido:
      Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
      break;
    case Tipo::Metal:
      break;
    case Tipo::Boxebox:
      Sonar(&Sonidos::boxClose, 0.3f);
      Sonar(&Sonidos::boxOpen, 0.475f);
      break;
    case Tipo::Shkafchik:
      Sonar(&Sonidos::puerta_cerrada, 0.3f);
      Sonar(&Sonidos::shkaO, 0.475f);
      break;
  }
  CerrojoAbierto();
  // Tocar ignores taps while this flag is false, so after the lever the door stops answering until
  // it is enabled again or a pending handTimeout restores the flag.
  VisibleParaMano = false;
}

void IT_Puerta::CheckIfOpen() {
  if (_abierta) {
    OpenEvent.invoke();
  } else {
    CloseEvent.invoke();
  }
}

void IT_Puerta::blockDoor() {
  // Tocar treats a door as locked only with cerradaConLlave set and _cerrojoAbierto clear, and any
  // earlier toggle left the latter true, so both are written. The leaf itself does not move.
  _cerrojoAbierto = false;
  cerradaConLlave = true;
  Obstaculo(true);
}

void IT_Puerta::disblockOpening() {
  cerradaConLlave = false;
  bloqueada = false;
}

// Must follow Cambiar, since _abierta picks the wooden sound. Metal, Boxebox and Shkafchik are
// silent when forced.
void IT_Puerta::SonarForzada() {
  if (tipoDeSonido == Tipo::Madera) Sonar(_abierta ? &Sonidos::puerta_abriendose : &Sonidos::puerta_cerrandose, 0.475f);
  if (tipoDeSonido == Tipo::Tejido) Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
}

void IT_Puerta::Open_PuertaBezZamka() {
  Cambiar(true);
  SonarForzada();
  CerrojoAbierto();
}

void IT_Puerta::Close_PuertaBezZamka() {
  Cambiar(false);
  SonarForzada();
  // A forced shut lifts the lock too, so a door that must end up locked needs blockDoor after this
  // call.
  CerrojoAbierto();
}

void IT_Puerta::fixedUpdate() {
  Girar(_velocidad);
  // An opening leaf becomes passable on the physics step as well; only update makes it solid
  // again.
  if (_abierta)
    if (engine::Collider* hoja = colliderPuerta.get()) hoja->isTrigger = true;
}

void IT_Puerta::update() {
  ComprobarSolidez(colliderPuerta.get());
}

// The tag picks which of the two references found in awake is told. False means nobody was told,
// and the callers then record no PuertaGolpeada.
bool IT_Puerta::InformarEnemigo(const std::string& etiqueta) {
  if (etiqueta == ES_Tags::Enemigo) {
    if (EN_Enemigo* e = enemigoEscena.get()) {
      e->Informar_AbrirPuerta(this);
      return true;
    }
  } else if (etiqueta == ES_Tags::EnemigoOrl) {
    if (EN_EnemigoOrl* e = enemigoOrlEscena.get()) {
      e->Informar_AbrirPuerta(this);
      return true;
    }
  }
  return false;
}
