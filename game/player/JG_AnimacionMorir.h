#pragma once
// JG_AnimacionMorir: what the player sees once an enemy has caught him. It sits on the death-camera
// rig (the rig's own transform is what turns toward the enemy and where the kill sounds play). The
// zoom deaths switch the view to the death camera, turn it to the enemy, zoom in, stab, zoom out and
// let the body fall; the quick death (caught in a hiding spot) keeps the first-person view and only
// blacks the screen out. Then the player either wakes at the revival point with the lives text, or,
// at the sixth catch, the game ends with one of two end events.
//
// Every catch starts a new sequence and supersedes the one before: a superseded sequence ends at its
// next step without touching the cameras, the buttons or the player's lock, so that an old revival
// can never wake the player in the middle of a new death.
//
// References the scene leaves empty are found where the rig sits: the player root above it, the
// copier and the animator on its own object, the death camera below it, the player's camera and the
// first enemy through the player root, the joystick and the lives text (the dynamic layer's
// `horaActual`) in the scene.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Animator;
class Camera;
class Text;
}  // namespace engine
class EN_Enemigo;
class EN_EnemigoOrl;
class EX_CopiarTransform_Eje_Y;
class FP_Joystick;
class JG_Jugador;
class SaveDataPrefs;

class JG_AnimacionMorir : public engine::Component {
 public:
  // The zoom: from this field of view to kZoomCerca in kSegundosZoomIn, back to the scene's own in
  // kSegundosZoomOut.
  static constexpr float kZoomLejos = 90;
  static constexpr float kZoomCerca = 45;
  static constexpr float kSegundosZoomIn = 0.7f;
  static constexpr float kSegundosZoomOut = 0.8f;
  static constexpr float kEsperaCaida = 1.75f;  // from the fall to the lives test
  static constexpr float kNegroMuerte = 6.5f;   // the black screen holds, then fades over kFundido
  static constexpr float kNegroFinal = 3;       // the same at the end of the game
  static constexpr float kFundido = 1.5f;
  static constexpr float kEsperaDespertar = 0.1f;  // from the unlock to the buttons
  static constexpr float kSegundosVoces = 0.7f;    // the ambient voices fade out after a revival
  static constexpr float kEsperaNuevoDia = 4.5f;   // from the lives text to OnEveryNewday
  static constexpr float kSegundosTexto = 1.25f;   // the lives text fades out
  static constexpr float kEsperaFin = 3;           // from the end of the game to its end event
  static constexpr float kRapidezMirar = 25;       // share of the turn to the enemy per second
  static constexpr int kCapturasAviso = 5;         // the extra text shows with the lives text here

  // The texts and animator states of the sequence.
  inline static const std::string kPrefijoVidas = "Noche ";
  inline static const std::string kEstadoAcuchillar = "Acuchillar";
  inline static const std::string kEstadoHora = "Hora";

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;        // the first enemy
  engine::Ref<EN_EnemigoOrl> enemigoOrl;  // the second enemy
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<FP_Joystick> joystick;
  engine::Ref<engine::Camera> camaraAnimacion;  // the death camera, normally off
  engine::Ref<EX_CopiarTransform_Eje_Y> copiarEjeY;
  engine::Ref<engine::Animator> animator;   // the stab and the lives-text states
  engine::Ref<engine::Text> texto;          // the lives text
  engine::Ref<engine::Text> textoDop;       // shown with it at five catches
  engine::SceneEvent OnEveryNewday;         // kEsperaNuevoDia after each lives text
  engine::SceneEvent OnDiePolnostyu;        // the normal end of the game
  engine::SceneEvent OnDiePolnostyuSecret;  // the secret end
  float _percentEnding = 0;                 // 0 to 1: the chance of the secret end

  // The zoom death (first enemy), the quick death (hiding spot), the zoom death (second enemy).
  // Each does nothing while its look toward the enemy runs.
  void Reproducir();
  void Reproducir2();
  void ReproducirOrl();
  // Bound in the scene: ends the look and puts the death camera's field of view back.
  void Reiniciar();

  bool MirandoEnemigo() const { return mirandoEnemigo; }
  bool MirandoEnemigoOrl() const { return mirandoEnemigoOrl; }

  void awake() override;
  void start() override;

 private:
  enum class Muerte { Primero, Rapida, Orl };

  void Comenzar(Muerte muerte);
  bool Vigente(std::uint64_t secuencia) const { return secuencia == secuencia_; }
  // Ends a superseded sequence's look, if it still runs, and nothing else.
  void Abandonar(Muerte muerte);

  engine::Routine Mirar_Corrutina();
  engine::Routine Mirar_CorrutinaOrl();
  engine::Routine Mirar(bool& bandera, bool orl);
  engine::Routine Aumentar_Vision(std::uint64_t secuencia);
  engine::Routine Aumentar_VisionOrl(std::uint64_t secuencia);
  engine::Routine Aumentar_Vision2(std::uint64_t secuencia);
  engine::Routine Zoom(Muerte muerte, std::uint64_t secuencia);
  // The lives test after the fall: the end of the game, or the revival.
  engine::Routine Desenlace(Muerte muerte, std::uint64_t secuencia);
  engine::Routine Mostrar_Hora();
  engine::Routine Diecompl();

  engine::Ref<SaveDataPrefs> savestpre;
  bool mirandoEnemigo = false;
  bool mirandoEnemigoOrl = false;
  float campoVisionFinal = 60;   // the death camera's own field of view, read before the first frame
  std::uint64_t secuencia_ = 0;  // the sequence started last
  engine::RoutineHandle hora_;   // the lives text shown last
};
