// Whole games kept as input scripts (content/playthroughs/facil-keys.json, facil-touch.json,
// normal.json and fantasma.json), played by the executable on its own from a fresh profile: the
// report's events run from the intro through the menu's choice, the puzzles the exit door asks for in
// the order 1, 3, 4, 2, 5 (the basement lever before puzzle 3) and the exit door to the ending and back
// to the menu. The scripts are recorded by the whole-game runs of tests/game/puzzles
// (ENCIERRO_GRABAR=content/playthroughs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/Ejecutable.h"

namespace {

struct Guion {
  const char* archivo;
  int puzles;  // how many the exit door asks for on its difficulty
};

// The moments of a whole game of `puzles` puzzles, in order.
std::vector<std::string> hitosDe(int puzles) {
  static const char* const kOrden[] = {"puzzle solved: Bisagra @ puzzle 1",
                                       "lever pulled: Palanca",
                                       "puzzle solved: Escaner @ puzzle 3",
                                       "puzzle solved: Armario del codigo @ puzzle 4",
                                       "puzzle solved: Puerta de la cabra @ puzzle 2",
                                       "puzzle solved: Puerta del candado @ puzzle 5"};
  std::vector<std::string> out = {"scene loaded: Intro", "scene loaded: Menu", "scene loaded: Juego"};
  out.insert(out.end(), kOrden, kOrden + puzles + 1);
  out.insert(out.end(), {"exit used: Puerta de salida", "scene loaded: Final", "scene loaded: Menu"});
  return out;
}

class PlaythroughRun : public ::testing::TestWithParam<Guion> {};

TEST_P(PlaythroughRun, TheRecordedGameEndsThroughTheExitDoorAndTheEnding) {
  const std::string guion = encierro::test::contenido(std::string("playthroughs/") + GetParam().archivo);
  // Frames enough for the script's last event and the ending after it.
  const int frames = encierro::test::framesDelGuion(guion, 40);
  ASSERT_GT(frames, 0) << guion;
  const encierro::test::Corrida c =
      encierro::test::correrEjecutable("--seed 1 --input " + guion + " --frames " + std::to_string(frames));
  ASSERT_TRUE(c.ok) << c.orden;
  EXPECT_EQ(encierro::test::hitos(c.informe, {"scene loaded", "puzzle solved", "lever pulled", "exit used"}),
            hitosDe(GetParam().puzles));
}

std::string nombreDe(const ::testing::TestParamInfo<Guion>& info) {
  std::string n = info.param.archivo;
  n = n.substr(0, n.find('.'));
  std::erase(n, '-');
  return n;  // "facilkeys", "faciltouch", "normal", ...
}
INSTANTIATE_TEST_SUITE_P(Facil, PlaythroughRun,
                         ::testing::Values(Guion{"facil-keys.json", 2}, Guion{"facil-touch.json", 2}), nombreDe);
INSTANTIATE_TEST_SUITE_P(Dificultades, PlaythroughRun, ::testing::Values(Guion{"normal.json", 3}), nombreDe);
INSTANTIATE_TEST_SUITE_P(Cinco, PlaythroughRun, ::testing::Values(Guion{"fantasma.json", 5}), nombreDe);

}  // namespace
