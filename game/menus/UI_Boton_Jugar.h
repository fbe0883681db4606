#pragma once
// UI_Boton_Jugar: the play button. The first press fixes the chosen difficulty in the game state,
// switches the menu canvas off and loads the main building behind the loading panel; later presses of
// the same menu do nothing.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class ES_EscenaCargando;
class UI_Seleccion_Dificultad;

class UI_Boton_Jugar : public engine::Component {
 public:
  engine::Ref<ES_EscenaCargando> cargadorEscena;
  engine::Ref<UI_Seleccion_Dificultad> seleccionDificultad;
  engine::Ref<engine::SceneObject> canvasMenu;
  bool cargaIniciada = false;

  void Boton_Jugar();

 private:
  engine::Routine Cargar();
};
