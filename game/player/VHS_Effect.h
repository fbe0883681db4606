#pragma once
// VHS_Effect: the tape-noise look on a camera: wavering lines, a colour offset, a noise texture and a
// vertical roll, redrawn with fresh random values every frame the camera draws. It draws with its own
// copy of _VHS_Material, so that two cameras with the effect never fight over one material.
#include <memory>
#include <string>

#include "engine/render/CameraEffect.h"
#include "engine/render/Material.h"
#include "engine/ui/Texture.h"

class VHS_Effect : public engine::CameraEffect {
 public:
  // The shaders and their parameters.
  inline static const std::string kShader = "Effects/TapeNoise";
  inline static const std::string kShaderScan = "Effects/TapeNoiseScan";
  inline static const std::string kVerticalOffset = "_VerticalOffset";
  inline static const std::string kOffsetDistortion = "_OffsetDistortion";
  inline static const std::string kColorOffset = "_ColorOffset";
  inline static const std::string kJitter = "_Jitter";
  inline static const std::string kRandom = "_Random";
  inline static const std::string kNoiseTex = "_NoiseTex";
  inline static const std::string kTextureIntensity = "_TextureIntensity";
  inline static const std::string kScanLinesColor = "_ScanLinesColor";
  inline static const std::string kAdjustLines = "_AdjustLines";
  static constexpr int kSaltoUnoEn = 150;  // with no roll, one frame in this many jumps

  std::shared_ptr<engine::Material> _VHS_Material;
  std::shared_ptr<engine::Texture> _VHSNoise;
  float _textureIntensity = 0.713f;
  float _verticalOffset = 0.076f;  // size of the roll; 0: occasional jumps only
  float offsetColor = 0.0108f;
  float _OffsetDistortion = 1210;
  bool _scan = false;
  float _adjustLines = 2;
  engine::Color _scanLinesColor{0, 0, 0, 1};

  // The material drawn with: this effect's own copy.
  std::shared_ptr<engine::Material> effectMaterial() const override { return material_; }
  void onRenderImage() override;
  void start() override;

 private:
  std::shared_ptr<engine::Material> material_;
};
