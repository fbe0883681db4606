#pragma once
// PZ_Textos: the fixed texts of the main building's puzzles: hints, and the animator states and
// parameters their scenes must hold.
#include <string>

namespace PZ_Textos {

// Hints.
inline const std::string EspejoSinCruz = "Algo refleja este espejo... necesito algo sagrado.";
inline const std::string EspejoOtraCruz = "Esta cruz no sirve aquí.";
inline const std::string EspejoLanzado = "El espejo ya no está.";
inline const std::string BaulCerrado = "El baúl está cerrado con llave.";
inline const std::string PuertaCabra = "Falta una figura en la puerta.";
inline const std::string PalancaSinBateria = "La palanca no tiene energía. Le falta una batería.";
inline const std::string OuijaIncompleta = "Al tablero le faltan piezas.";
inline const std::string CajaArmaCerrada = "La caja está cerrada con llave.";
inline const std::string PuertaCandado = "Un candado con cadena cierra la puerta.";
inline const std::string MunicionSinArma = "Munición. Necesito un arma para usarla.";
inline const std::string ArmaCargada = "La escopeta está cargada.";
inline const std::string FaltaAlgo = "Aquí falta algo.";

// Animator states and the default code of the code door.
inline const std::string GestoCruz = "MostrarCruz";     // the arm presents the cross
inline const std::string GestoDisparo = "Disparar";     // the arm fires the shotgun
inline const std::string EstadoAbrirPuerta = "Abrir";   // puzzle doors swing open
inline const std::string EstadoBajarPalanca = "Bajar";  // the lever is pulled down
// The exposed mixer volume that the tapes turn down.
inline const std::string ParametroVolumen = "VolumenGeneral";
inline const std::string CodigoInicial = "A R 1";  // replaced when the board starts

}  // namespace PZ_Textos
