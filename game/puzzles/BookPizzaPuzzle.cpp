/*
 * Draws the code as text and keeps it in codigo_, with CodeText as the copy that readers get when
 * it exists.
 */
#include "game/puzzles/BookPizzaPuzzle.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

static const engine::ComponentClass<BookPizzaPuzzle> registration("BookPizzaPuzzle", [](auto& c) {
  c.field("NumberPhonePizza", &BookPizzaPuzzle::NumberPhonePizza);
  c.field("CodeText", &BookPizzaPuzzle::CodeText);
  c.operation("Generate", &BookPizzaPuzzle::Generate);
});

void BookPizzaPuzzle::start() { Generate(); }

void BookPizzaPuzzle::Generate() {
  // The upper bound is exclusive, hence the + 1 that lets 999999 be drawn.
  codigo_ = std::to_string(engine::Random::range(kMenor, kMayor + 1));
  if (engine::Text* texto = CodeText.get()) {
    texto->text = codigo_;
  } else if (!avisado_) {
    avisado_ = true;
    engine::log::warning("BookPizzaPuzzle " + object().path() + ": no CodeText; the code is kept without a display");
  }
}

const std::string& BookPizzaPuzzle::Codigo() const {
  // Returns a reference to the live text, so a later Generate changes what a holder of it reads.
  if (const engine::Text* texto = CodeText.get()) return texto->text;
  return codigo_;
}
