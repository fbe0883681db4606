#pragma once
// TecladoNumerico: the digit keypad of a code screen, for touch screens, where nothing types into an
// input field. Its buttons append a digit to the field or take the last character off.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class InputField;
}

class TecladoNumerico : public engine::Component {
 public:
  engine::Ref<engine::InputField> campo;

  // Appends `digito` (0 to 9) within the field's limit; other values are ignored.
  void Pulsar(int digito);
  void Borrar();
};
