/*
 * Each opening method sets the state and restarts the turn clock through Cambiar, plays its sounds
 * and then lifts the lock; fixedUpdate turns the leaf from that state and clock. Player taps
 * arrive through Alternar after the base's checks, while the bound operations skip those checks.
 */
#include "game/interaction/IT_PueAnim.h"

#include "engine/scene/Registry.h"

static const engine::RegisterEnum<IT_PueAnim::TipoDeSonido> tipoNames({"Madera", "Tejido", "Metal"});

static const engine::ComponentClass<IT_PueAnim> registration("IT_PueAnim", [](auto& c) {
  c.template base<IT_PuertaBase>();
  c.field("tipoDeSonido", &IT_PueAnim::tipoDeSonido);
  c.field("duracionGiro", &IT_PueAnim::duracionGiro);
  c.operation("Abrir_PuertaSinCerrojo", &IT_PueAnim::Abrir_PuertaSinCerrojo);
  c.operation("Abrir_PuertaConCerrojo", &IT_PueAnim::Abrir_PuertaConCerrojo);
  c.operation("Abrir_PuertaBezZamka", &IT_PueAnim::Abrir_PuertaBezZamka);
});

using Tipo = IT_PueAnim::TipoDeSonido;

void IT_PueAnim::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  Cambiar(!_abierta);
  if (reproducirSonido) {
    // Cambiar has already flipped _abierta, so true here means the door is now opening. Metal has
    // no branch and stays silent.
    if (tipoDeSonido == Tipo::Madera)
      Sonar(_abierta ? &Sonidos::puerta_abriendose : &Sonidos::puerta_cerrandose, 0.475f);
    if (tipoDeSonido == Tipo::Tejido) Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
  }
  CerrojoAbierto();
}

void IT_PueAnim::Abrir_PuertaConCerrojo() {
  Cambiar(!_abierta);
  if (tipoDeSonido == Tipo::Tejido) Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
  if (tipoDeSonido == Tipo::Madera) {
    Sonar(&Sonidos::puerta_cerrada, 0.3f);
    Sonar(&Sonidos::puerta_abriendose, 0.475f);
  }
  CerrojoAbierto();
  // This only affects the hand button: ConTiempoDeMano is false, so Tocar still accepts taps.
  VisibleParaMano = false;
}

void IT_PueAnim::Abrir_PuertaBezZamka() {
  Cambiar(true);
  if (tipoDeSonido == Tipo::Madera) Sonar(&Sonidos::puerta_abriendose, 0.475f);
  if (tipoDeSonido == Tipo::Tejido) Sonar(&Sonidos::puerta_metal_abrir, 0.2f);
  CerrojoAbierto();
}

void IT_PueAnim::fixedUpdate() {
  Girar(duracionGiro);
}
