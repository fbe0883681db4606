#pragma once
// PZ_3_Peluches: the set of plush toys in the claw machine. Before the first frame it picks the right toy
// at random, shuffles the colours, paints toy i with shuffled colour i, and tells the scanner door
// which toy is right and the colours' order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
class PZ_3_Peluche;
class PZ_3_Puerta;

class PZ_3_Peluches : public engine::Component {
 public:
  engine::Ref<PZ_3_Puerta> puerta;
  std::vector<engine::Ref<PZ_3_Peluche>> peluches;
  std::vector<std::shared_ptr<engine::Material>> materiales;  // the colours; at least one per toy, and three

  std::int32_t IndiceSeleccionado() const { return indiceSeleccionado; }
  const std::vector<std::shared_ptr<engine::Material>>& MaterialesMezclados() const { return materialesMezclados; }

  void awake() override;
  void start() override;

 private:
  std::int32_t indiceSeleccionado = -1;
  std::vector<engine::Ref<engine::MeshRenderer>> renderizadores;
  std::vector<std::shared_ptr<engine::Material>> materialesMezclados;
};
