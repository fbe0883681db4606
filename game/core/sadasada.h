#pragma once
// sadasada: holds two groups of interactive objects for the scene; it does nothing by itself.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class IT_Interactivo;

class sadasada : public engine::Component {
 public:
  std::vector<engine::Ref<IT_Interactivo>> g1;
  std::vector<engine::Ref<IT_Interactivo>> g2;
};
