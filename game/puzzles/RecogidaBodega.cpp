/*
 * Gives the cellar's collectibles their sound, their count and their warnings. The functions hold
 * no state: the counts live on the manager and each `avisado` flag with the caller.
 */
#include "game/puzzles/RecogidaBodega.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/Eventos.h"
#include "game/core/ST_Audio.h"
#include "game/core/SceneCellarManager.h"

namespace RecogidaBodega {

void Sonar(Sonidos::Clip Sonidos::*clip, const engine::Vec3& en) {
  ST_Audio* audio = ST_Audio::audio.get();
  const Sonidos* banco = Sonidos::sonidos.get();
  if (!audio || !banco || !(banco->*clip)) return;
  const ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(banco->*clip, en, kVolumen, escena ? escena->audioGlobal : nullptr);
}

// Each call with a manager adds one, whatever the count already is, so the caller must call once
// per object. A missing manager returns before the journal entry.
void Contar(SceneCellarManager* manager, Cuenta cuenta, const engine::SceneObject& objeto, bool& avisado) {
  if (!manager) {
    AvisarVacio(objeto, "cellar collectible", "sceneCellarManager", avisado);
    return;
  }
  (cuenta == Cuenta::Libros ? manager->booksAmount : manager->piecesAmount) += 1;
  // Written after the addition, so the first book already reads as libros 1.
  Eventos::Registrar(Eventos::RecogidoBodega, &objeto,
                     "libros " + std::to_string(manager->booksAmount) + "/" +
                         std::to_string(SceneCellarManager::kLibros) + " piezas " +
                         std::to_string(manager->piecesAmount) + "/" + std::to_string(SceneCellarManager::kPiezas));
}

void AvisarVacio(const engine::SceneObject& objeto, const std::string& clase, const std::string& campo, bool& avisado) {
  // One flag should serve one field: sharing it would silence the second field's warning.
  if (avisado) return;
  avisado = true;
  engine::log::warning(clase + " " + objeto.path() + ": " + campo + " is not set; skipped");
}

}  // namespace RecogidaBodega
