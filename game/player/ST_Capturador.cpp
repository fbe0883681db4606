#include "game/player/ST_Capturador.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Registry.h"
#include "engine/ui/RawImage.h"

static const engine::ComponentClass<ST_Capturador> registration("ST_Capturador", [](auto& c) {
  c.field("camara", &ST_Capturador::camara);
  c.field("imagen", &ST_Capturador::imagen);
});

ST_Capturador::ST_Capturador() : ancho_(engine::Screen::width()), alto_(engine::Screen::height()) {}

void ST_Capturador::lateUpdate() {
  engine::Camera* cam = camara.get();
  if (!cam) return;
  if (engine::Screen::width() != ancho_ || engine::Screen::height() != alto_ || !textura_) {
    ancho_ = engine::Screen::width();
    alto_ = engine::Screen::height();
    textura_ = std::make_shared<engine::RenderTexture>(ancho_, alto_);
  }
  std::shared_ptr<engine::RenderTexture> propia = cam->targetTexture;
  cam->targetTexture = textura_;
  engine::Graphics::render(*cam);
  cam->targetTexture = std::move(propia);
  if (engine::RawImage* i = imagen.get()) i->texture = textura_;
}
