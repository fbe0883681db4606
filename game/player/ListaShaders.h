#pragma once
// ListaShaders: names a list of shaders in the scene; it does nothing else.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ListaShaders : public engine::Component {
 public:
  std::vector<std::string> shaderss;
};
