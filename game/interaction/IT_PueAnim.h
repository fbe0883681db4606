#pragma once
// IT_PueAnim: a light code-turned door: the turn of IT_Puerta over duracionGiro seconds, with no hand
// timeout, no events, no enemies and no change of its collider. It can be tapped every frame, and each
// tap reverses the turn from wherever the leaf is.
#include "game/interaction/IT_PuertaBase.h"

class IT_PueAnim : public IT_PuertaBase {
 public:
  enum class TipoDeSonido { Madera, Tejido, Metal };

  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  float duracionGiro = 3.5f;  // seconds of one turn

  // The tap toggle, also bound to scene events.
  void Abrir_PuertaSinCerrojo(bool reproducirSonido);
  void Abrir_PuertaConCerrojo();
  void Abrir_PuertaBezZamka();

  void fixedUpdate() override;

 protected:
  bool ConTiempoDeMano() const override { return false; }
  void Alternar() override { Abrir_PuertaSinCerrojo(true); }
  bool SuenaCerrada() const override { return tipoDeSonido == TipoDeSonido::Madera; }
  bool InformarEnemigo(const std::string&) override { return false; }
};
