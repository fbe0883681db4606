#pragma once
// TV_Effect: the old-television look on a camera: scan lines at a resolution. It draws with its own
// copy of _TV_Material.
#include <memory>
#include <string>

#include "engine/render/CameraEffect.h"
#include "engine/render/Material.h"

class TV_Effect : public engine::CameraEffect {
 public:
  inline static const std::string kShader = "Effects/OldTelevision";
  inline static const std::string kHardScan = "_HardScan";
  inline static const std::string kResolution = "_Resolution";

  std::shared_ptr<engine::Material> _TV_Material;
  float _hardScan = -8;
  float _resolution = 240;  // scan lines over the height

  std::shared_ptr<engine::Material> effectMaterial() const override { return material_; }
  void onRenderImage() override;
  void start() override;

 private:
  std::shared_ptr<engine::Material> material_;
};
