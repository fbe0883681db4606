#pragma once
// The fixed names that scenes must give the objects the game looks up by tag, where no table of the
// game names them already (ES_Tags holds those). One place, so that content and code agree.
#include <string>

#include "game/core/ES_Tags.h"

namespace NombresEscena {

// The point a carryable item returns to from a reset volume.
inline const std::string PuntoGuardado = "PuntoGuardado";
// A trigger volume that sends a carryable item back to the save point (below the floors, in pits).
inline const std::string ReiniciarObjeto = "ReiniciarObjeto";
// Where the player is for floating icons: the player root itself, whose capsule lines meet.
inline const std::string PresenciaJugador = ES_Tags::Jugador;
// The canvas the floating icons are made under.
inline const std::string CanvasIconos = "CanvasIconos";
// Every floating icon made from an icon template carries it; the icon manager collects them by it.
inline const std::string IconoFlotante = "IconoFlotante";
// The objects the tag-based selector may pick.
inline const std::string Seleccionable = "Seleccionable";

}  // namespace NombresEscena
