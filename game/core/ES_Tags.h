#pragma once
// ES_Tags: the tag and layer names the game compares against. Scenes must give their objects tags and
// layers of these same names; the layer names are also listed in content/layers.json.
//   tags:   Jugador, Enemigo, EnemigoOrl, Suelo, Interactivo, ObjetoEnemigo, Escalera,
//           ObjetoDeMaquina, Hueso, BloquearDron
//   layers: Default, Interactivo, Estatico, Fantasma, Escalera, Interactivo_C, Estatico_F, Hueso
// Nulo, Llave, Puerta, Dron and Candado are compared nowhere.
#include <string>

#include "engine/scene/Component.h"

class ES_Tags : public engine::Component {
 public:
  inline static const std::string Default = "Default";  // the engine's default layer
  inline static const std::string Jugador = "Jugador";
  inline static const std::string Enemigo = "Enemigo";
  inline static const std::string EnemigoOrl = "EnemigoOrl";
  inline static const std::string Suelo = "Suelo";
  inline static const std::string Interactivo = "Interactivo";
  inline static const std::string Nulo = "Nulo";
  inline static const std::string Estatico = "Estatico";
  inline static const std::string Llave = "Llave";
  inline static const std::string ObjetoEnemigo = "ObjetoEnemigo";
  inline static const std::string Puerta = "Puerta";
  inline static const std::string Dron = "Dron";
  inline static const std::string Fantasma = "Fantasma";
  inline static const std::string Escalera = "Escalera";
  inline static const std::string ObjetoDeMaquina = "ObjetoDeMaquina";
  inline static const std::string Interactivo_C = "Interactivo_C";
  inline static const std::string Estatico_F = "Estatico_F";
  inline static const std::string Hueso = "Hueso";
  inline static const std::string Candado = "Candado";
  inline static const std::string BloquearDron = "BloquearDron";
  // The game scenes' two wall looks and the wall's collider, which the stored wall choice switches.
  inline static const std::string ParedFlash = "ParedFlash";
  inline static const std::string ParedNormal = "ParedNormal";
  inline static const std::string ParedColision = "ParedColision";
  // What the hiding spots and the floating icons recognise the player by: the player root, whose
  // character controller is what their trigger volumes meet.
  inline static const std::string PresenciaJugador = "Jugador";
  // The bear traps' screen shown while the player is caught, their shared free-yourself control, the
  // unused state canvas they find, and what springs a trap without being caught by it.
  inline static const std::string PantallaAtrapado = "PantallaAtrapado";
  inline static const std::string BotonLiberarse = "BotonLiberarse";
  inline static const std::string CanvasEstado = "CanvasEstado";
  inline static const std::string DisparaTrampa = "DisparaTrampa";
  // What the shotgun recognises besides the first enemy's bones: a chain it can break and a bone of the
  // second enemy.
  inline static const std::string CadenaRompible = "CadenaRompible";
  inline static const std::string HuesoOrl = "HuesoOrl";
  // Trigger volumes over places the drone reaches and the player does not (the store behind a welded
  // gate): a drive that ends inside one puts the drone back where that drive began.
  inline static const std::string FueraDeAlcance = "FueraDeAlcance";
};
