#pragma once
// VersionGetter: the text on its object shows the build's version.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class VersionGetter : public engine::Component {
 public:
  engine::Ref<engine::Text> ver;

  void start() override;
};
