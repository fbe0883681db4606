// The timed apparition and the visitor, headless through the executable in their fixture rooms under
// scripted taps: the apparition shows after its wait and goes with a tapped answer, then comes back;
// the visitor is called by walking into the call zone, waits to speak until the player comes near,
// and follows the two tapped answers through her closing phrases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/Ejecutable.h"

namespace {

// The journal of one run of `frames` frames of `escena` under `guion` (seed 1): (t, event, object),
// leaving out what the engine records.
struct Entrada {
  double t;
  std::string evento, objeto;
};
std::vector<Entrada> correr(const std::string& escena, const std::string& guion, int frames) {
  const encierro::test::Corrida c =
      encierro::test::correrEjecutable("--seed 1 --scene " + escena + " --frames " + std::to_string(frames) +
                                       " --input " + encierro::test::contenido(guion));
  EXPECT_TRUE(c.ok) << c.orden;
  std::vector<Entrada> r;
  if (c.ok)
    for (const auto& e : c.informe["events"])
      if (e["event"] != "scene loaded") r.push_back({e["t"], e["event"], e["object"]});
  return r;
}

TEST(ApparitionsRun, TheApparitionShowsAfterItsWaitAndGoesWithATappedAnswer) {
  const auto d = correr("tests/apariciones/Aparicion.json", "tests/apariciones/Aparicion.input.json", 1800);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].evento, "apparition shown");
  EXPECT_GE(d[0].t, 10);
  EXPECT_LT(d[0].t, 14);
  EXPECT_EQ(d[1].evento, "apparition answered");
  EXPECT_NEAR(d[1].t, 14.1, 0.05);
  // The next wait counts from the answer.
  EXPECT_EQ(d[2].evento, "apparition shown");
  EXPECT_GE(d[2].t - d[1].t, 10);
  EXPECT_LT(d[2].t - d[1].t, 15);
}

TEST(ApparitionsRun, TheVisitorComesSpeaksWhenThePlayerIsNearAndFollowsTheAnswers) {
  const auto d = correr("tests/apariciones/Visitante.json", "tests/apariciones/Visitante.input.json", 2520);
  struct Fila {
    double t;
    const char *evento, *objeto;
  };
  // Called at about 0.6 s; her first phrase is ready at 8.6 s but waits for the player's walk at 10 s.
  const std::vector<Fila> esperado = {
      {5.6, "door opened", "Puerta"},
      {7.6, "door closed", "Puerta"},
      {10.35, "visitor phrase", "Ysolde @ phrase 0"},
      {14.1, "visitor answer", "Ysolde @ answer 1"},
      {14.6, "visitor phrase", "Ysolde @ phrase 1"},
      {21.1, "visitor answer", "Ysolde @ answer 2.5"},
      {21.6, "visitor phrase", "Ysolde @ phrase 3"},
      {26.9, "visitor phrase", "Ysolde @ phrase 4"},
      {29.9, "visitor phrase", "Ysolde @ phrase 5"},
  };
  ASSERT_EQ(d.size(), esperado.size());
  for (std::size_t i = 0; i < d.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d[i].evento, esperado[i].evento);
    EXPECT_EQ(d[i].objeto, esperado[i].objeto);
    EXPECT_NEAR(d[i].t, esperado[i].t, 0.1);
  }
}

}  // namespace
