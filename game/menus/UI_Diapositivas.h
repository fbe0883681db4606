#pragma once
// UI_Diapositivas: a slideshow of full-screen images that fade into each other. With taps on, the
// first slide comes at once and each press of the primary pointer brings the next; a slide left alone
// for five seconds moves on by itself. At the end it either raises comic_Cerro or, with cargarEscena,
// plays its scene-loading ending: the slides fade out, a knock at the door, and the loading panel
// loads the scene that follows the comic.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
class Graphic;
}  // namespace engine

struct Diapositiva {
  engine::Ref<engine::Graphic> diapositiva;
  bool disolverAnterior = true;  // fade the previous slide out when this one comes in
  static void describe(engine::StructFields<Diapositiva>& f);
};

class UI_Diapositivas : public engine::Component {
 public:
  static constexpr float kEsperaMaxima = 5.0f;     // seconds a slide stays without a tap
  static constexpr float kFundido = 2.0f;          // seconds of a slide's fade
  static constexpr float kVolumenComicFinal = -7;  // dB of the comic music during the ending

  std::vector<Diapositiva> diapositivas;
  engine::Ref<engine::SceneObject> canvasCargando;
  std::shared_ptr<engine::AudioMixerGroup> audioMusicaComic;
  engine::Ref<engine::AudioSource> golpear_Y_Abrir_Puerta;
  bool cargarEscena = false;
  bool detectarToques = false;
  engine::SceneEvent comic_Cerro;  // raised by a show without a scene load when it ends

  void start() override;

  void Reiniciar();
  engine::Routine Disolver(engine::Ref<engine::Graphic> ui, float alfa, float tiempo);
  void CargarEscenaPrincipal();

 private:
  engine::Routine Mostrar();
  engine::Routine FinalConCarga();
};
