#pragma once
// ST_Capturador: shows what a second camera sees on an on-screen raw image (a live screen inside the
// interface). Each frame the camera draws once into a texture of the screen's size, which the image
// shows, and then gets its own output back. The one texture is kept and made anew only when the
// screen's size changes; it keeps a depth buffer, without which surfaces would draw out of order.
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace engine {
class RawImage;
}

class ST_Capturador : public engine::Component {
 public:
  ST_Capturador();

  engine::Ref<engine::Camera> camara;
  engine::Ref<engine::RawImage> imagen;

  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }
  const std::shared_ptr<engine::RenderTexture>& Textura() const { return textura_; }

  void lateUpdate() override;

 private:
  int ancho_, alto_;
  std::shared_ptr<engine::RenderTexture> textura_;
};
