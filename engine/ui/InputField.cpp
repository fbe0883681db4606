/*
 * Edits text from the keyboard while the field has focus. A click or activate() selects the object
 * in the EventSystem, which calls onSelect and so sets focused_; update then adds typed characters
 * through append. Return, losing the selection or being disabled leads to endEdit. Text set from
 * code or loaded from a scene passes through filtered, which applies the same validate rules as
 * typing.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

struct InputFieldFields {
  static void describe(ClassBuilder<InputField>& c) {
    c.base<Selectable>();
    c.field("textComponent", &InputField::textComponent);
    c.field("placeholder", &InputField::placeholder);
    c.field("characterLimit", &InputField::characterLimit, Range::atLeast(0));
    c.field("contentType", &InputField::contentType);
    c.field("readOnly", &InputField::readOnly);
    c.field("text", &InputField::text_);
    c.field("onValueChanged", &InputField::onValueChanged);
    c.field("onEndEdit", &InputField::onEndEdit);
  }
};

namespace {
const RegisterEnum<InputContentType> contentNames({"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Pin"});
const ComponentClass<InputField> registration("InputField", InputFieldFields::describe);

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

// Returns the character to insert, or 0 to refuse it; `text` is what is there already and
// `position` is where `c` would go.
char InputField::validate(InputContentType type, const std::string& text, int position, char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u < 32 || u >= 127) return 0;  // control characters and anything outside ASCII
  switch (type) {
    case InputContentType::Standard: return c;
    case InputContentType::Pin: return isDigit(c) ? c : 0;
    case InputContentType::Alphanumeric: return isDigit(c) || isLetter(c) ? c : 0;
    case InputContentType::IntegerNumber:
    case InputContentType::DecimalNumber: {
      // A digit may not go in front of a minus sign.
      if (isDigit(c)) return position == 0 && !text.empty() && text[0] == '-' ? 0 : c;
      // Only one minus, and only at the front: typing - then 5 gives -5, while 5 then - leaves 5.
      if (c == '-') return position == 0 && text.find('-') == std::string::npos ? c : 0;
      if (c == '.' && type == InputContentType::DecimalNumber) return text.find('.') == std::string::npos ? c : 0;
      return 0;
    }
  }
  return 0;
}

bool InputField::append(char c) {
  if (characterLimit > 0 && static_cast<int>(text_.size()) >= characterLimit) return false;
  const int position = static_cast<int>(text_.size());  // the caret stays at the end
  // The callback may replace the character or refuse it with 0, but its result must still pass the
  // content type.
  if (onValidateInput) c = onValidateInput(text_, position, c);
  if (c == 0) return false;
  c = validate(contentType, text_, position, c);
  if (c == 0) return false;
  text_ += c;
  return true;
}

// Each character is judged against the output so far, so as a DecimalNumber 1.2.3 becomes 1.23.
// The limit counts characters kept, not read.
std::string InputField::filtered(const std::string& t) const {
  std::string out;
  for (char c : t) {
    if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
    if (const char v = validate(contentType, out, static_cast<int>(out.size()), c)) out += v;
  }
  return out;
}

void InputField::assign(std::string t, bool notify) {
  const bool changed = t != text_;
  text_ = std::move(t);
  // Refreshed before the event, so listeners find the display already up to date.
  refreshDisplay();
  if (changed && notify) onValueChanged.invoke(text_);
}

void InputField::setText(const std::string& t) { assign(filtered(t), true); }
void InputField::setTextWithoutNotify(const std::string& t) { assign(filtered(t), false); }

void InputField::refreshDisplay() {
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::activate() {
  // Selecting calls onSelect back, which takes the focus; without an event system it is called
  // directly.
  if (EventSystem* es = EventSystem::current()) {
    es->setSelected(&object());
  } else {
    onSelect();
  }
}

void InputField::deactivate() {
  EventSystem* es = EventSystem::current();
  // Gives up the selection, not just the focus: setSelected ignores an object that is already
  // selected, so a field left selected could not be activated again.
  if (es && es->selected() == &object()) {
    es->setSelected(nullptr);
  } else {
    onDeselect();
  }
}

void InputField::onSelect() {
  if (isActiveAndEnabled() && isInteractable() && !readOnly) focused_ = true;
}

void InputField::onDeselect() { endEdit(); }

void InputField::endEdit() {
  // Deselecting and disabling both lead here; the flag, cleared before the event, makes onEndEdit
  // fire once per edit.
  if (!focused_) return;
  focused_ = false;
  onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData& /*event*/) {
  if (isInteractable()) activate();
}

void InputField::onEnable() {
  Selectable::onEnable();
  // The scene loader writes text_ directly, so it is filtered here, without onValueChanged.
  text_ = filtered(text_);
  refreshDisplay();
}

void InputField::onDisable() {
  endEdit();
  Selectable::onDisable();
}

void InputField::update() {
  Selectable::update();
  if (!focused_) return;
  if (!isInteractable()) {
    deactivate();
    return;
  }
  const std::string before = text_;
  const std::string& typed = Input::inputString();
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto u = static_cast<unsigned char>(typed[i]);
    if (u >= 0x80) {
      // A multi-byte character: skip its continuation bytes along with it.
      while (i + 1 < typed.size() && (static_cast<unsigned char>(typed[i + 1]) & 0xC0) == 0x80) ++i;
      continue;
    }
    append(typed[i]);
  }
  if (Input::getKeyDown(Key::Backspace) && !text_.empty()) text_.pop_back();
  // Compared over the whole frame: several typed characters give one onValueChanged, and a
  // character typed and erased in the same frame gives none.
  if (text_ != before) {
    refreshDisplay();
    onValueChanged.invoke(text_);
  }
  // Comes last, so that onEndEdit receives the characters typed in this frame too.
  if (Input::getKeyDown(Key::Return)) deactivate();
}

}  // namespace engine
