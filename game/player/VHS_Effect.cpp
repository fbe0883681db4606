/*
 * Feeds the tape-noise shaders with new values each time the camera draws. start clones the source
 * material, and onRenderImage picks the shader, copies the public fields into the clone and adds
 * the random parts. Fields changed at run time therefore show at the next draw, except
 * _VHS_Material, which is read only in start. With no source material there is no clone and
 * drawing sets nothing.
 */
#include "game/player/VHS_Effect.h"

#include "engine/core/Random.h"
#include "engine/scene/Registry.h"

static const engine::ComponentClass<VHS_Effect> registration("VHS_Effect", [](auto& c) {
  c.field("_VHS_Material", &VHS_Effect::_VHS_Material);
  c.field("_VHSNoise", &VHS_Effect::_VHSNoise);
  c.field("_textureIntensity", &VHS_Effect::_textureIntensity);
  c.field("_verticalOffset", &VHS_Effect::_verticalOffset);
  c.field("offsetColor", &VHS_Effect::offsetColor);
  c.field("_OffsetDistortion", &VHS_Effect::_OffsetDistortion);
  c.field("_scan", &VHS_Effect::_scan);
  c.field("_adjustLines", &VHS_Effect::_adjustLines);
  c.field("_scanLinesColor", &VHS_Effect::_scanLinesColor);
});

void VHS_Effect::start() {
  material_ = _VHS_Material ? _VHS_Material->clone() : nullptr;
  if (material_) material_->setFloat(kVerticalOffset, _verticalOffset);
}

void VHS_Effect::onRenderImage() {
  engine::Material* m = material_.get();
  if (!m) return;
  if (_scan) {
    m->shader = kShaderScan;
    m->setColor(kScanLinesColor, _scanLinesColor);
    m->setFloat(kAdjustLines, _adjustLines);
  } else {
    m->shader = kShader;
  }
  m->setFloat(kOffsetDistortion, _OffsetDistortion);
  m->setFloat(kColorOffset, offsetColor);
  m->setFloat(kRandom, engine::Random::range(0.0f, 0.6f));
  m->setTexture(kNoiseTex, _VHSNoise);
  // The jitter wanders and is never reset.
  m->setFloat(kJitter, m->getFloat(kJitter) + engine::Random::range(-0.03f, 0.03f));
  m->setFloat(kTextureIntensity, _textureIntensity);

  // The roll is random between 0 and v and keeps the sign of v: 0.076 gives values from 0 to
  // 0.076, and -0.2 gives values from -0.2 to 0.
  const float v = _verticalOffset;
  float roll = 0;
  if (v > 0) {
    roll = v - engine::Random::range(0.0f, v);
  } else if (v < 0) {
    roll = v + engine::Random::range(0.0f, -v);
  } else if (engine::Random::range(0, kSaltoUnoEn) == 1) {
    roll = engine::Random::range(-0.5f, 0.5f);
  }
  m->setFloat(kVerticalOffset, roll);
}
