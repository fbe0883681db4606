/*
 * Writes slider values, unscaled, into the public fields of one VHS_Effect. The setters are
 * registered as operations and do nothing while _vhs is unset. The effect copies its fields each
 * time it draws, so no further call is needed.
 */
#include "game/player/VHSCanvasControl.h"

#include "engine/scene/Registry.h"
#include "game/player/VHS_Effect.h"

static const engine::ComponentClass<VHSCanvasControl> registration("VHSCanvasControl", [](auto& c) {
  c.field("_vhs", &VHSCanvasControl::_vhs);
  c.operation("OffsetColor", &VHSCanvasControl::OffsetColor);
  c.operation("VerticalOffset", &VHSCanvasControl::VerticalOffset);
  c.operation("OffsetDistortion", &VHSCanvasControl::OffsetDistortion);
  c.operation("NoiseTexture", &VHSCanvasControl::NoiseTexture);
});

void VHSCanvasControl::OffsetColor(float f) {
  if (VHS_Effect* v = _vhs.get()) v->offsetColor = f;
}
// The sign gives the direction of the roll, and exactly 0 leaves only the occasional jumps.
void VHSCanvasControl::VerticalOffset(float f) {
  if (VHS_Effect* v = _vhs.get()) v->_verticalOffset = f;
}
void VHSCanvasControl::OffsetDistortion(float f) {
  if (VHS_Effect* v = _vhs.get()) v->_OffsetDistortion = f;
}
void VHSCanvasControl::NoiseTexture(float f) {
  if (VHS_Effect* v = _vhs.get()) v->_textureIntensity = f;
}
