#pragma once
// SD_SonidosMenu: the menu's interface sounds on two sources. A sound goes to the first source, or to
// the second while the first plays; with both busy the second is cut off for the new sound.
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SD_SonidosMenu : public engine::Component {
 public:
  // The menu scene's instance, set at creation.
  inline static engine::Ref<SD_SonidosMenu> sonidosMenu;

  engine::Ref<engine::AudioSource> fuente1;
  engine::Ref<engine::AudioSource> fuente2;
  std::shared_ptr<engine::AudioClip> seleccionar_1;
  std::shared_ptr<engine::AudioClip> seleccionar_2;
  std::shared_ptr<engine::AudioClip> whoosh;

  void awake() override;

  void ReproducirSonido(const std::shared_ptr<engine::AudioClip>& audioClip, float volumen);
};
