#pragma once
// InputField: a single line of typed text. A press on it gives it the keyboard focus; while focused
// it takes the frame's typed text (Input::inputString()) one character at a time, Backspace removes
// the last character and Return ends the edit, as does a press elsewhere.
//
// A typed character is added when, in this order: the text is shorter than characterLimit (0: no
// limit); onValidateInput, when set, returns a character other than 0 (it may also change it; it is
// given the text so far and the place the character goes); and the content type accepts the result:
//   Standard        any printable character
//   IntegerNumber   digits, and '-' as the first character
//   DecimalNumber   digits, '-' as the first character and one '.'
//   Alphanumeric    letters A-Z and a-z and digits
//   Pin             digits
// Characters outside ASCII are not taken. Text set from code passes the limit and the content type but
// not the hook.
#include <functional>
#include <string>

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin };

class InputField : public Selectable, public PointerClickHandler {
 public:
  Ref<Text> textComponent;   // shows the text
  Ref<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;
  InputContentType contentType = InputContentType::Standard;
  bool readOnly = false;
  SceneEventOf<std::string> onValueChanged;
  SceneEventOf<std::string> onEndEdit;
  // Per typed character: return it (changed or not) to take it, 0 to reject it.
  std::function<char(const std::string& text, int position, char c)> onValidateInput;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);  // fires onValueChanged when it changed
  void setTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }
  // Focus from code: the event system's selection moves here (or away).
  void activate();
  void deactivate();

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onPointerClick(PointerEventData& event) override;
  void onSelect() override;
  void onDeselect() override;

  // Whether the content type takes `c` at `position` of `text`; returns the character or 0.
  static char validate(InputContentType type, const std::string& text, int position, char c);

 private:
  friend struct InputFieldFields;
  bool append(char c);
  std::string filtered(const std::string& t) const;
  void assign(std::string t, bool notify);
  void refreshDisplay();
  void endEdit();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
