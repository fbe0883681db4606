#pragma once
// UI_EscenaJuego: a plain record naming a screen's background image; the menu animations hold one.
#include "engine/core/Object.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
}

struct UI_EscenaJuego {
  engine::Ref<engine::Image> fondo;
  static void describe(engine::StructFields<UI_EscenaJuego>& f) { f.field("fondo", &UI_EscenaJuego::fondo); }
};
