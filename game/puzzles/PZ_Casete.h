#pragma once
// PZ_Casete: a cassette tape. Its action plays the tape's recording through the player's own source
// while the rest of the game's sound is turned down; the recording ends at its own length or when the
// tape is dropped. A stop undoes only what this tape's own play did, so a later tape plays on.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/interaction/IT_Recogible.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

class PZ_Casete : public IT_Recogible {
 public:
  static constexpr float kVolumenBajado = -20;  // decibels on the game's mixer while a tape plays
  static constexpr float kVolumen = 0.4f;

  std::int32_t numeroCasete = 0;                   // index into the sound bank's audios_casete
  engine::Ref<engine::SceneObject> objetoActivar;  // the arm object shown while the tape is carried

  void Interaccionar(Accion accion, bool seSolto) override;
  void Recoger(const std::string& ObjetoBrazo) override;
  void Soltar(ModoCaida caida) override;
  // The delayed end of the recording (also run by a drop).
  void DetenerCasete();

  void onEnable() override;

 private:
  void ReproducirCasete();
  std::shared_ptr<engine::AudioClip> clipSonando_;  // the clip this tape put on the player's source
  bool volumenBajado_ = false;                      // this tape turned the mixer down
};
