#pragma once
// WindZoneController: scales its wind zones by `valor`; every call compounds on the last.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/WindZone.h"
#include "engine/scene/Component.h"

class WindZoneController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::WindZone>> windZones;
  float valor = 1;

  // Radius, main strength, turbulence, pulse magnitude and pulse frequency, each times `valor`.
  void Aplicar();
};
