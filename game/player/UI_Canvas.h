#pragma once
// UI_Canvas: the heads-up button bar. Its table has one entry per on-screen element, each tagged with an
// action; the bar shows exactly the entries whose action is in the current set. Whether a shown button
// is lit is each button's own business (UI_Boton and its kinds). The bar also hands out the hint box.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/interaction/Accion.h"

namespace engine {
class Image;
}
class UI_Observacion;

// One entry of the bar's table, filled in the scene.
struct Boton {
  std::string nombreBoton;           // a label for the scene author
  engine::Ref<engine::Image> boton;  // the element's image; its scene object is what is shown and hidden
  Accion accion = Accion::Recoger;   // the action this entry stands for
  bool desactivarImagen = true;      // when hiding, also switch the image off

  static void describe(engine::StructFields<Boton>& f);
};

class UI_Canvas : public engine::Component {
 public:
  // The scene's bar, set at creation; a later bar replaces an earlier one.
  inline static engine::Ref<UI_Canvas> canvas;

  std::vector<Boton> botones;
  engine::Ref<UI_Observacion> observacion;  // the hint box every component uses

  // Shows the entries of the given actions (every entry of each, in table order), after hiding all of
  // them when `desactivarBotones`. Showing does not light an image: each button lights itself by its
  // own rule.
  void ActivarBotones(const std::vector<Accion>& acciones, bool desactivarBotones);
  // Hides every entry: switches the image off where the entry says so, then deactivates its object.
  void DesactivarBotones();

  void awake() override;
  void start() override;
};
