/*
 * Turns the state of a World into JSON for the run report, and applies the level and difficulty
 * chosen on the command line. The report functions read the game's shared instances and the stored
 * settings, and write null for what the scene lacks. Options are validated first, by
 * difficultyByName and isStoredLevel; applyStoredLevel then runs before the scene loads and
 * applyDifficulty after it.
 */
#include "app/GameReport.h"

#include "engine/app/StoredSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Jugador.h"

namespace encierro {
namespace {

using Dificultad = ES_EstadoJuego::Dificultad;

// The order matters: a name's index is cast to Dificultad and back, so it has to equal the enum
// value.
const std::vector<std::string>& names() { return engine::EnumNames<Dificultad>::names(); }

nlohmann::ordered_json itemName(const IT_Interactivo* item) {
  if (!item) return nullptr;
  return item->object().name();
}

}  // namespace

std::optional<int> difficultyByName(const std::string& name) {
  for (std::size_t i = 0; i < names().size(); ++i)
    if (names()[i] == name) return static_cast<int>(i);
  return std::nullopt;
}

// The separator goes in front of a name only once there is text, so three names give "a, b, c"
// with no trailing comma.
std::string difficultyNames() {
  std::string out;
  for (const auto& n : names()) out += (out.empty() ? "" : ", ") + n;
  return out;
}

bool isStoredLevel(long level) { return (level >= 0 && level <= 4) || level == 20; }

// The narrowing to int loses nothing for a level that passed isStoredLevel.
void applyStoredLevel(long level) { engine::StoredSettings::setInt(ES_Claves::Nivel, static_cast<int>(level)); }

bool applyDifficulty(int difficulty) {
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado) {
    engine::log::warning("--difficulty: the scene has no game state (ES_EstadoJuego) to set it on");
    return false;
  }
  estado->AsignarDificultad(static_cast<Dificultad>(difficulty));
  return true;
}

nlohmann::ordered_json gameSection(const engine::World& world) {
  nlohmann::ordered_json g;
  g["scene"] = world.activeSceneName();
  g["difficulty"] = nullptr;
  if (const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get())
    if (auto d = estado->dificultad()) g["difficulty"] = names().at(static_cast<std::size_t>(*d));
  // Asking has() first keeps a stored level 0 apart from a level that was never stored, which is
  // reported as null.
  if (engine::StoredSettings::has(ES_Claves::Nivel))
    g["level"] = engine::StoredSettings::getInt(ES_Claves::Nivel);
  else
    g["level"] = nullptr;
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  g["vidas"] = escena ? nlohmann::ordered_json(escena->Vidas()) : nlohmann::ordered_json(nullptr);
  const IT_Cartera* cartera = IT_Cartera::cartera();
  g["carried"] = itemName(cartera ? cartera->ElementoEnCartera() : nullptr);
  g["inUse"] = itemName(cartera ? cartera->ElementoEnUso() : nullptr);
  const JG_Jugador* jugador = world.findObjectOfType<JG_Jugador>();
  g["hidden"] = jugador ? nlohmann::ordered_json(jugador->Escondido) : nlohmann::ordered_json(nullptr);
  return g;
}

nlohmann::ordered_json watchedObjects(const engine::World& world, const std::vector<std::string>& watched) {
  // Starts as an empty object so that an empty watch list gives {} and not null.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const std::string& name : watched) {
    const engine::SceneObject* o = world.find(name);
    if (!o) {
      out[name] = nullptr;
      continue;
    }
    const engine::Vec3 p = o->transform().position();
    out[name] = {{"position", {p.x, p.y, p.z}},
                 {"yaw", o->transform().eulerAngles().y},
                 {"active", o->activeInHierarchy()}};
  }
  return out;
}

}  // namespace encierro
