/*
 * Turns a dial one character per use and has the code door check the result. Interaccionar starts
 * Girar, which animates the step, moves digito on and then calls ComprobarCodigo; the door reads
 * the character back through ObtenerDigito. Once solved, the door sets completado to stop further
 * use and calls GirarConstantemente for the endless spin. girando and girandoSiempre keep either
 * kind of turn from being started twice.
 */
#include "game/puzzles/PZ_4_Marcador.h"

#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Eventos.h"
#include "game/puzzles/PZ_4_Puerta.h"
#include "game/puzzles/Puzles.h"

static const engine::RegisterEnum<TipoMarcador> tipoNames({"Letra1", "Letra2", "Numero"});

static const engine::ComponentClass<PZ_4_Marcador> registration("PZ_4_Marcador", [](auto& c) {
  c.template base<IT_Interactivo>();
  c.field("puerta", &PZ_4_Marcador::puerta);
  c.field("audioSource", &PZ_4_Marcador::audioSource);
  c.field("tipo", &PZ_4_Marcador::tipo);
  c.field("digito", &PZ_4_Marcador::digito);
  c.field("completado", &PZ_4_Marcador::completado);
  c.operation("GirarConstantemente", &PZ_4_Marcador::GirarConstantemente);
});

namespace {

// Picks the table for a kind; a value outside the enum gives an empty span, which ObtenerDigito
// shows as '.' and Girar turns into index 0.
std::span<const char> tabla(TipoMarcador tipo, std::span<const char> l1, std::span<const char> l2,
                            std::span<const char> n) {
  switch (tipo) {
    case TipoMarcador::Letra1:
      return l1;
    case TipoMarcador::Letra2:
      return l2;
    case TipoMarcador::Numero:
      return n;
  }
  return {};
}

}  // namespace

void PZ_4_Marcador::update() { VisibleParaMano = !completado; }

char PZ_4_Marcador::ObtenerDigito() const {
  const std::span<const char> t = tabla(tipo, caracteresLetra1, caracteresLetra2, caracteresNumero);
  if (digito < 0 || static_cast<std::size_t>(digito) >= t.size()) return '.';
  return t[static_cast<std::size_t>(digito)];
}

void PZ_4_Marcador::Interaccionar(Accion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != Accion::Recoger || seSolto || girando || completado) return;
  startRoutine(Girar());
}

engine::Routine PZ_4_Marcador::Girar() {
  girando = true;
  Puzles::Sonar(&Sonidos::marcador_girar, transform().position(), 0.175f);
  const engine::Quat inicio = transform().localRotation();
  // The step is relative to the current rotation, so a second turn begun halfway would end between
  // two faces; girando prevents that.
  const engine::Quat fin = inicio * engine::math::euler(gradosPorPaso, 0, 0);
  for (float t = 0; t < 1; t += engine::Time::deltaTime() / duracionPaso) {
    transform().setLocalRotation(engine::math::nlerp(inicio, fin, t));
    co_await engine::NextFrame();
  }
  transform().setLocalRotation(fin);
  const std::size_t largo = tabla(tipo, caracteresLetra1, caracteresLetra2, caracteresNumero).size();
  // Wraps at the end of the table: on a Letra1 dial index 0 (A) becomes 1 (B), while index 5 (F)
  // gives 6 >= 6 and goes back to 0. It changes only after the turn, so until then the door reads
  // the old character.
  digito = (largo == 0 || static_cast<std::size_t>(digito) + 1 >= largo) ? 0 : digito + 1;
  Eventos::Registrar(Eventos::MarcadorGirado, &object(), std::string(1, ObtenerDigito()));
  if (PZ_4_Puerta* p = puerta.get()) p->ComprobarCodigo();
  girando = false;
}

void PZ_4_Marcador::GirarConstantemente(std::int32_t sentido) {
  if (girandoSiempre) return;
  startRoutine(Girar_C(sentido));
}

engine::Routine PZ_4_Marcador::Girar_C(std::int32_t sentido) {
  girandoSiempre = true;
  if (engine::AudioSource* s = audioSource.get()) s->play();
  while (true) {
    // With the default values 60 / (0.5 * 0.8) = 150 degrees per second at any frame rate, a
    // quarter faster than a single step; the sign of sentido sets the direction.
    const float grados =
        gradosPorPaso * (engine::Time::deltaTime() / (duracionPaso * 0.8f)) * static_cast<float>(sentido);
    transform().setLocalRotation(transform().localRotation() * engine::math::euler(grados, 0, 0));
    co_await engine::NextFrame();
  }
}
