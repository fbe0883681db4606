#pragma once
// The game's notable moments as the run report lists them. Every component that makes one of these
// happen reports it with one call, Eventos::Registrar(Eventos::Recogido, gameObject()), so that a
// scripted run can be followed in its report and asserted in tests. The names are kept here, in one
// place; an issue that adds a moment adds its name here.
#include <string_view>

#include "engine/core/Journal.h"

namespace engine {
class SceneObject;
}

namespace Eventos {

inline constexpr std::string_view EscenaCargada = engine::Journal::kSceneLoaded;  // recorded by the engine
inline constexpr std::string_view Recogido = "item picked up";
inline constexpr std::string_view Soltado = "item dropped";
inline constexpr std::string_view Lanzado = "item thrown";
inline constexpr std::string_view DejadoEnSuelo = "item put down";
inline constexpr std::string_view Aterrizado = "item landed";
inline constexpr std::string_view Suprimido = "item consumed";
inline constexpr std::string_view Ruido = "noise";
inline constexpr std::string_view RuidoOido = "noise heard";
inline constexpr std::string_view CajonAbierto = "drawer opened";
inline constexpr std::string_view CajonCerrado = "drawer closed";
inline constexpr std::string_view Observado = "looked at";
inline constexpr std::string_view EstadoEnemigo = "enemy state";
inline constexpr std::string_view JugadorVisto = "player seen";
inline constexpr std::string_view JugadorPerdido = "player lost";
inline constexpr std::string_view Atrapado = "catch";
inline constexpr std::string_view Revivido = "revival";
inline constexpr std::string_view FinDelJuego = "game over";
inline constexpr std::string_view MiedoMaximo = "fear peak";
inline constexpr std::string_view EnEscalera = "ladder on";
inline constexpr std::string_view FueraDeEscalera = "ladder off";
inline constexpr std::string_view Teletransportado = "teleported";
inline constexpr std::string_view PuertaAbierta = "door opened";
inline constexpr std::string_view PuertaAbiertaPorEnemigo = "door opened by enemy";
inline constexpr std::string_view PuertaCerrada = "door closed";
inline constexpr std::string_view PuertaRechazada = "door refused";
inline constexpr std::string_view PuertaGolpeada = "door bumped";
inline constexpr std::string_view Escondido = "hidden";
inline constexpr std::string_view SalioDelEscondite = "left hiding spot";
inline constexpr std::string_view Examinado = "examine started";
inline constexpr std::string_view ExamenTerminado = "examine ended";
inline constexpr std::string_view PuzleResuelto = "puzzle solved";
inline constexpr std::string_view SalidaUsada = "exit used";
// The steps of the puzzle chains.
inline constexpr std::string_view CajaFuerteAbierta = "safe opened";
inline constexpr std::string_view PuertaPuzleAbierta = "puzzle door opened";
inline constexpr std::string_view TelefonoSonando = "phone ringing";
inline constexpr std::string_view TelefonoCallado = "phone silent";
inline constexpr std::string_view TelefonoRoto = "phone smashed";
inline constexpr std::string_view MonedaEntregada = "coin given";
inline constexpr std::string_view MaquinaEnUso = "claw machine used";
inline constexpr std::string_view MaquinaDejada = "claw machine left";
inline constexpr std::string_view GanchoBajado = "claw dropped";
inline constexpr std::string_view PremioAgarrado = "prize grabbed";
inline constexpr std::string_view PremioExpulsado = "prize ejected";
inline constexpr std::string_view PelucheEscaneado = "toy scanned";
inline constexpr std::string_view PelucheAceptado = "toy accepted";
inline constexpr std::string_view PelucheRechazado = "toy rejected";
// The apparitions: the ghost behind the player, the timed apparition and the visitor.
inline constexpr std::string_view FantasmaAparece = "ghost shown";
inline constexpr std::string_view FantasmaDesaparece = "ghost hidden";
inline constexpr std::string_view AparicionMostrada = "apparition shown";
inline constexpr std::string_view AparicionRespondida = "apparition answered";
inline constexpr std::string_view VisitanteFrase = "visitor phrase";
inline constexpr std::string_view VisitanteRespuesta = "visitor answer";
inline constexpr std::string_view VisitanteSeVa = "visitor left";
// The pool level: its spots, boards, stones, cover, vents and second exit door.
inline constexpr std::string_view PuntoResuelto = "spot solved";
inline constexpr std::string_view PuertaNeskContada = "second exit counted";
inline constexpr std::string_view PuertaNeskDesbloqueada = "second exit unlocked";
inline constexpr std::string_view PuertaNeskAbierta = "second exit opened";
inline constexpr std::string_view TrozoColocado = "piece laid";
inline constexpr std::string_view TableroCompleto = "board complete";
inline constexpr std::string_view PiedraEmpujada = "stone pushed";
inline constexpr std::string_view PiedraColocada = "stone done";
inline constexpr std::string_view CubiertaAbierta = "pool cover opened";
inline constexpr std::string_view RejillaEmpujada = "grate pushed";
inline constexpr std::string_view RejillaCaida = "grate fell";
inline constexpr std::string_view ConductoCruzado = "vent crossed";
inline constexpr std::string_view PantallaEscapeFinal = "final escape screen";
// An enemy walked into an object on offer to it and used it ("Enemigo @ Telefono").
inline constexpr std::string_view ObjetoUsadoPorEnemigo = "object used by enemy";
// Knock-downs and floor hazards.
inline constexpr std::string_view Derribado = "enemy knocked down";
inline constexpr std::string_view Recuperado = "enemy recovered";
inline constexpr std::string_view TrampaCerrada = "trap closed";
inline constexpr std::string_view TrampaEscapada = "trap escaped";
inline constexpr std::string_view Crujido = "creak";
inline constexpr std::string_view AlertaMuneco = "doll alert";

// The main building's puzzles 2, 4 and 5, the lever, the tapes, the wires and bolts, the drone.
inline constexpr std::string_view EspejoSacudido = "mirror shaken";
inline constexpr std::string_view EspejoLanzado = "mirror thrown";
inline constexpr std::string_view BaulAbierto = "chest opened";
inline constexpr std::string_view BateriaColocada = "battery placed";
inline constexpr std::string_view PalancaBajada = "lever pulled";
inline constexpr std::string_view CaseteReproducido = "tape played";
inline constexpr std::string_view CaseteDetenido = "tape stopped";
inline constexpr std::string_view RecorridoTablero = "planchette walk";
inline constexpr std::string_view MarcadorGirado = "dial turned";
inline constexpr std::string_view CajaAbierta = "case opened";
inline constexpr std::string_view ArmaCargada = "gun loaded";
inline constexpr std::string_view Disparo = "shot";
inline constexpr std::string_view CadenaRota = "chain shot";
inline constexpr std::string_view CandadoRoto = "padlock broken";
inline constexpr std::string_view CableConectado = "wire plugged";
inline constexpr std::string_view PernosCompletos = "bolts done";
inline constexpr std::string_view DronTomado = "drone taken";
inline constexpr std::string_view DronDejado = "drone left";
inline constexpr std::string_view LlaveEnIman = "key on magnet";
// The cellar.
inline constexpr std::string_view RecogidoBodega = "cellar item collected";  // detail: both counts
inline constexpr std::string_view CodigoConfirmado = "code confirmed";
inline constexpr std::string_view VisitaEnviada = "visitor sent";
inline constexpr std::string_view BodegaAbierta = "cellar opened";
// A drive that ends with the drone out of the player's reach puts it back where that drive began.
inline constexpr std::string_view DronDevuelto = "drone returned";

// Records `evento` for `objeto` (its name; empty for none) at the current unscaled time.
void Registrar(std::string_view evento, const engine::SceneObject* objeto);
// The same with extra detail appended to the object's name ("Botella @ 1.20 0.00 -3.40").
void Registrar(std::string_view evento, const engine::SceneObject* objeto, std::string_view detalle);

}  // namespace Eventos
