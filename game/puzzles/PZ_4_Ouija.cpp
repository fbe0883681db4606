/*
 * Draws the door's code and plays it back to the player on the board. start shuffles copies of the
 * three symbol groups, and the first spot of each copy gives both a character of the code and a
 * stop of the walk, so the two agree. Interaccionar places carried pieces through AsignarTrozo and
 * ActivarTrozo until the count reaches the number of slots; OuijaCompletada then sets completada,
 * and later uses start RutinaRecorrido unless a walk is running.
 */
#include "game/puzzles/PZ_4_Ouija.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/core/Utilidades.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/PZ_4_Puerta.h"
#include "game/puzzles/PZ_4_TrozoOuija.h"
#include "game/puzzles/PZ_Textos.h"
#include "game/puzzles/Puzles.h"

static const engine::ComponentClass<PZ_4_Ouija> registration("PZ_4_Ouija", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("trozosScript", &PZ_4_Ouija::trozosScript);
  c.field("trozosTablero", &PZ_4_Ouija::trozosTablero);
  c.field("visorOuija", &PZ_4_Ouija::visorOuija);
  c.field("letras_1", &PZ_4_Ouija::letras_1);
  c.field("letras_2", &PZ_4_Ouija::letras_2);
  c.field("numeros", &PZ_4_Ouija::numeros);
  c.field("tiempoMovimiento", &PZ_4_Ouija::tiempoMovimiento);
  c.field("tiempoSobreLetra", &PZ_4_Ouija::tiempoSobreLetra);
  c.field("puerta", &PZ_4_Ouija::puerta);
  c.field("OnComletePict", &PZ_4_Ouija::OnComletePict);
  c.field("OnLastPeace", &PZ_4_Ouija::OnLastPeace);
  c.field("observacion", &PZ_4_Ouija::observacion);
  c.operation("AsignarTrozo", &PZ_4_Ouija::AsignarTrozo);
  c.operation("ActivarTrozo", &PZ_4_Ouija::ActivarTrozo);
  c.operation("OuijaCompletada", &PZ_4_Ouija::OuijaCompletada);
  c.operation("RecorrerTablero", &PZ_4_Ouija::RecorrerTablero);
});

namespace {

// Null for an empty group: start leaves it out of the code, and the walk makes no move for it.
engine::SceneObject* primero(const PZ_4_Ouija::Puntos& lista) { return lista.empty() ? nullptr : lista.front().get(); }

}  // namespace

void PZ_4_Ouija::onEnable() { VisibleParaMano = true; }

void PZ_4_Ouija::start() {
  if (observacion.empty()) observacion = PZ_Textos::OuijaIncompleta;
  // The walk divides frame time by tiempoMovimiento, and a negative value would make t fall and
  // the move never end. Anything under 0.05 s, the default 0 included, is raised to that.
  if (tiempoMovimiento < kTiempoMinimo) {
    engine::log::warning("PZ_4_Ouija " + object().path() + ": a planchette move needs a positive time; using " +
                         std::to_string(kTiempoMinimo) + " s");
    tiempoMovimiento = kTiempoMinimo;
  }
  // A piece's number is its place in trozosScript. An empty entry is skipped but keeps its index,
  // so the pieces after it still match their slots.
  for (std::size_t i = 0; i < trozosScript.size(); ++i)
    if (PZ_4_TrozoOuija* t = trozosScript[i].get()) t->numeroTrozo = static_cast<std::int32_t>(i);
  // Objetivos reads these same copies later, so shuffling them again after the code is built would
  // part the walk from the code.
  letras1Mezcladas = letras_1;
  letras2Mezcladas = letras_2;
  numerosMezclados = numeros;
  Utilidades::Mezclar(letras1Mezcladas);
  Utilidades::Mezclar(letras2Mezcladas);
  Utilidades::Mezclar(numerosMezclados);
  // The groups are joined in dial order: first spots named B, T and 4 give "BT4". With
  // one-character names an empty group leaves the code under three characters, which
  // ComprobarCodigo never accepts.
  std::string codigo;
  for (const Puntos* lista : {&letras1Mezcladas, &letras2Mezcladas, &numerosMezclados})
    if (const engine::SceneObject* p = primero(*lista)) codigo += p->name();
  if (PZ_4_Puerta* p = puerta.get()) p->codigo = codigo;
}

std::vector<engine::SceneObject*> PZ_4_Ouija::Objetivos() const {
  return {primero(letras1Mezcladas), primero(letras2Mezcladas), primero(numerosMezclados)};
}

void PZ_4_Ouija::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto) return;
  if (!completada) {
    const IT_Cartera* cartera = IT_Cartera::cartera();
    if (cartera && cartera->Contiene<PZ_4_TrozoOuija>())
      AsignarTrozo();
    else
      Puzles::Pista(observacion);
    return;
  }
  if (!recorriendo) RecorrerTablero();
}

void PZ_4_Ouija::AsignarTrozo() {
  IT_Cartera* cartera = IT_Cartera::cartera();
  auto* trozo = cartera ? cartera->Obtener_ElementoEnCartera<PZ_4_TrozoOuija>() : nullptr;
  if (!trozo) return;
  ActivarTrozo(trozo->numeroTrozo);
  trozo->Soltar(IT_Recogible::ModoCaida::EjercerFuerza);
  trozo->object().setActive(false);
  Puzles::Sonar(&Sonidos::colocarObjeto, transform().position(), 0.3f);
  Eventos::Registrar(Eventos::TrozoColocado, &trozo->object());
  // ActivarTrozo does the counting, so a piece whose slot was already filled adds nothing; with
  // four slots, the fourth newly filled one completes the board.
  if (trozosColocados == static_cast<std::int32_t>(trozosTablero.size())) OuijaCompletada();
}

void PZ_4_Ouija::ActivarTrozo(std::int32_t trozo) {
  if (trozo < 0 || static_cast<std::size_t>(trozo) >= trozosTablero.size()) {
    engine::log::warning("PZ_4_Ouija " + object().path() + ": no slot for piece " + std::to_string(trozo));
    return;
  }
  // The slot's own active flag records that it is filled, so a slot must begin inactive to be
  // counted.
  engine::SceneObject* hueco = trozosTablero[static_cast<std::size_t>(trozo)].get();
  // A piece that comes back to the world (a container shows it again) fills nothing twice.
  if (!hueco || hueco->activeSelf()) return;
  hueco->setActive(true);
  ++trozosColocados;
}

void PZ_4_Ouija::OuijaCompletada() {
  // Keeps OnLastPeace to a single firing, since this can also be called as a registered operation.
  if (completada) return;
  completada = true;
  Eventos::Registrar(Eventos::TableroCompleto, &object());
  OnLastPeace.invoke();
}

void PZ_4_Ouija::RecorrerTablero() { rutinaRecorrido = startRoutine(RutinaRecorrido()); }

engine::Routine PZ_4_Ouija::RutinaRecorrido() {
  OnComletePict.invoke();
  recorriendo = true;
  Puzles::Sonar(&Sonidos::voces_1, transform().position(), 0.15f);
  Eventos::Registrar(Eventos::RecorridoTablero, &object());
  const std::vector<engine::SceneObject*> objetivos = Objetivos();
  for (std::size_t i = 0; i < objetivos.size(); ++i) {
    engine::SceneObject* visor = visorOuija.get();
    if (visor && objetivos[i]) {
      // Read afresh for each stop, so a move starts where the previous one ended. Blending local
      // values works because the planchette and the spots share a parent.
      const engine::Vec3 desde = visor->transform().localPosition();
      const engine::Quat giroDesde = visor->transform().localRotation();
      const engine::Vec3 hacia = objetivos[i]->transform().localPosition();
      const engine::Quat giroHacia = objetivos[i]->transform().localRotation();
      for (float t = 0; t < 1; t += engine::Time::deltaTime() / tiempoMovimiento) {
        visor->transform().setLocalPosition(glm::mix(desde, hacia, t));
        visor->transform().setLocalRotation(engine::math::nlerp(giroDesde, giroHacia, t));
        co_await engine::NextFrame();
      }
      // On the symbol itself, whatever the last frame's length: the player reads the code from here.
      visor->transform().setLocalPosition(hacia);
      visor->transform().setLocalRotation(giroHacia);
    }
    // Pauses only between stops: with moves of 1 s and pauses of 2 s, three symbols take about 3 *
    // 1 + 2 * 2 = 7 s. A stop without a target still gets its pause.
    if (i + 1 < objetivos.size()) co_await engine::Wait(tiempoSobreLetra);
  }
  // From here Interaccionar can start another walk, which sets out from the last symbol.
  recorriendo = false;
}
