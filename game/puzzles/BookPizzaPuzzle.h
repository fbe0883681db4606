#pragma once
// BookPizzaPuzzle: the level's phone code. A whole number drawn uniformly from 99999 to 999999 when the
// level starts (and on Generate), shown as plain decimal digits on CodeText; the cellar's notes show
// the same text as their hint and the phone's secrets screen accepts exactly that text.
//
// The range keeps its one five-digit value, 99999: the screen's field takes up to six digits, so that
// code can be typed like any other.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class BookPizzaPuzzle : public engine::Component {
 public:
  static constexpr int kMenor = 99999;   // lowest code
  static constexpr int kMayor = 999999;  // highest code

  float NumberPhonePizza = 0;  // not used
  // Shows the code. There is no text in the 3-D world yet: this is a text of a hidden overlay canvas,
  // and the player reads the code from the notes that show it.
  engine::Ref<engine::Text> CodeText;

  void start() override;
  // Draws a new code (bound to nothing in the game: a note that has read the old one would go stale).
  void Generate();

  // The code as CodeText shows it; the code last drawn when CodeText is missing.
  const std::string& Codigo() const;

 private:
  std::string codigo_;
  bool avisado_ = false;
};
