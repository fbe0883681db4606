// The shared helpers: angles, stick snapping, random vectors, shuffles, world scale, the weighted
// index and the transform follower.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/ES_Tags.h"
#include "game/core/EX_CopiarTransform_Eje_Y.h"
#include "game/core/Probabilidad.h"
#include "game/core/Utilidades.h"
#include "tests/support/EngineFixture.h"

namespace {
class HelpersTest : public EngineTest {};

// Compares one component at a time with an absolute tolerance, so a failure names the axis that is
// off and rounding in the transform math does not count as one.
void expectNear(const engine::Vec3& a, const engine::Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(HelpersTest, AnguloBringsAnglesIntoTheHalfOpenRange) {
  struct Caso {
    float in, out;
  };
  // The range is above -180 up to and including 180. 180 stays as it is, 180.5 wraps to 180.5 -
  // 360 = -179.5 and 359 wraps to -1.
  for (const Caso& c : {Caso{180, 180}, Caso{180.5f, -179.5f}, Caso{-90, -90}, Caso{359, -1}, Caso{0, 0}})
    EXPECT_FLOAT_EQ(Utilidades::Angulo(c.in), c.out) << c.in;
}

TEST_F(HelpersTest, AdaptarSnapsToTheEndsAndToZero) {
  struct Caso {
    float f, diferencia;
    float esperado;
  };
  // A value closer than `diferencia` to -1, 0 or 1 snaps there. 0.95 is 0.05 from the top end and
  // becomes 1, while 0.5 is too far from all three and comes back unchanged.
  for (const Caso& c : {Caso{0.95f, 0.1f, 1}, Caso{-0.95f, 0.1f, -1}, Caso{0.05f, 0.1f, 0}, Caso{0.5f, 0.1f, 0.5f},
                        Caso{0.9f, 0.1f, 0.9f} /* strict: exactly 0.1 away stays */, Caso{-0.02f, 0.1f, 0}})
    EXPECT_FLOAT_EQ(Utilidades::Adaptar(c.f, c.diferencia, -1, 1), c.esperado) << c.f;
}

TEST_F(HelpersTest, VectorRandomLeavesOutTheNamedAxisAndDrawsInOrder) {
  struct Caso {
    int excluir;
    int cero;  // component left at 0, or -1
  };
  // `excluir` counts axes from 1, so 1, 2 and 3 leave out x, y and z. 0 and 5 name no axis, and
  // then all three components are drawn.
  for (const Caso& c : {Caso{0, -1}, Caso{1, 0}, Caso{2, 1}, Caso{3, 2}, Caso{5, -1}}) {
    // Three reference draws are taken first. Seeding again with the same number puts the helper at
    // the start of the same sequence, which is why the components can be compared exactly.
    engine::Random::seed(11);
    const float r1 = engine::Random::range(2.0f, 3.0f);
    const float r2 = engine::Random::range(2.0f, 3.0f);
    const float r3 = engine::Random::range(2.0f, 3.0f);
    engine::Random::seed(11);
    // The 9s passed in must not show up in the result: a component is either a draw between 2 and
    // 3 or 0.
    const engine::Vec3 v = Utilidades::VectorRandom({9, 9, 9}, 2.0f, 3.0f, c.excluir);
    std::vector<float> restantes{r1, r2, r3};
    // `k` moves on only for drawn components, so the left-out axis uses up no draw. With `excluir`
    // 2, x must be r1, y must be 0 and z must be r2, not r3.
    for (int i = 0, k = 0; i < 3; ++i) {
      if (i == c.cero) {
        EXPECT_EQ(v[i], 0.0f) << c.excluir;
      } else {
        EXPECT_EQ(v[i], restantes[static_cast<std::size_t>(k++)]) << c.excluir << " component " << i;
      }
    }
  }
}

TEST_F(HelpersTest, MezclarPermutesAndRepeatsWithTheRunSeed) {
  // An empty list and a list of one have nothing to swap and must come through unchanged.
  std::vector<int> vacia;
  Utilidades::Mezclar(vacia);
  EXPECT_TRUE(vacia.empty());
  std::vector<int> una{42};
  Utilidades::Mezclar(una);
  EXPECT_EQ(una, std::vector<int>{42});

  std::vector<int> orden(20);
  std::iota(orden.begin(), orden.end(), 0);
  // Seeds, then shuffles a copy, so `orden` stays sorted and every call starts from the same
  // arrangement.
  auto mezclada = [&](std::uint64_t semilla) {
    engine::Random::seed(semilla);
    std::vector<int> v = orden;
    Utilidades::Mezclar(v);
    return v;
  };
  const std::vector<int> a = mezclada(7);
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), orden.begin()));
  // The seed is fixed, so this is not left to luck: seed 7 gives the same order on each run.
  EXPECT_NE(a, orden);
  const std::vector<int> b = mezclada(8);
  EXPECT_NE(a, b);
  // The first repeat comes after a shuffle with seed 8 and the second after one with seed 7, so
  // neither earlier shuffle may leave anything behind that changes the next.
  EXPECT_EQ(mezclada(7), a);
  EXPECT_EQ(mezclada(7), a) << "seeding again with the same seed starts the shuffles again";
}

TEST_F(HelpersTest, RandomPicksAnElementOrNothing) {
  // An empty list gives the zero value of the element type. With ints, a caller cannot tell that 0
  // from a 0 that was drawn.
  EXPECT_EQ(Utilidades::Random(std::vector<int>{}), 0);
  EXPECT_EQ(Utilidades::Random(std::vector<const char*>{}), nullptr);
  const std::vector<int> tres{4, 5, 6};
  std::vector<int> vistos;
  // With even draws, the chance that a given one of the three values is missing after 200 picks is
  // (2/3)^200, about 1 in 10^35.
  for (int i = 0; i < 200; ++i) vistos.push_back(Utilidades::Random(tres));
  for (int x : tres) EXPECT_NE(std::find(vistos.begin(), vistos.end(), x), vistos.end()) << x;
  EXPECT_TRUE(std::all_of(vistos.begin(), vistos.end(), [](int x) { return x >= 4 && x <= 6; }));
}

TEST_F(HelpersTest, AsignarEscalaGlobalGivesTheWorldScale) {
  auto& padre = make("Padre");
  padre.transform().setLocalScale({2, 4, 0.5f});
  auto& hijo = make("Hijo", &padre);
  // The child starts with a scale of its own, so a helper that multiplied into the old value
  // instead of replacing it would fail.
  hijo.transform().setLocalScale({7, 7, 7});
  Utilidades::AsignarEscalaGlobal(hijo.transform(), {1, 2, 3});
  expectNear(hijo.transform().lossyScale(), {1, 2, 3});
  // The local scale is the wanted world scale divided by the parent's, axis by axis: 1/2, 2/4 and
  // 3/0.5 = 6.
  expectNear(hijo.transform().localScale(), {0.5f, 0.5f, 6});
}

TEST_F(HelpersTest, SumaAddsInIndexOrder) {
  EXPECT_FLOAT_EQ(Utilidades::Suma(std::vector<float>{}), 0);
  EXPECT_FLOAT_EQ(Utilidades::Suma(std::vector<float>{1.5f, 2, -0.5f}), 3);
}

TEST_F(HelpersTest, IndiceDeGoesToTheFirstRunningSumThatReachesTheDraw) {
  struct Caso {
    std::vector<float> pesos;
    float u;
    int esperado;
  };
  // The result is the first index whose running sum is at least `u`. For {1, 0, 1} the sums are 1,
  // 1, 2: a draw of 1 stops at index 0, and 1.5 passes the weightless entry and stops at 2.
  const std::vector<Caso> casos = {
      {{}, 0, -1},        // only an empty table gives -1 for a draw in range
      {{0, 0, 0}, 0, 0},  // all weights 0
      {{1, 1}, 1, 0},     // a tie at the boundary goes to the lower index
      {{1, 1}, 1.0001f, 1}, {{1, 1}, 2, 1},
      {{1, 1}, 0, 0},       {{0, 1}, 0, 0},  // a weight-0 entry chosen when the draw lands on its sum
      {{0, 1}, 0.5f, 1},    {{1, 0, 1}, 1, 0},
      {{1, 0, 1}, 1.5f, 2}, {{1, 1}, 2.5f, -1},  // above the total
  };
  for (const Caso& c : casos) EXPECT_EQ(Probabilidad::IndiceDe(c.pesos, c.u), c.esperado) << "u " << c.u;
}

TEST_F(HelpersTest, GenerarIndexDrawsByWeight) {
  EXPECT_EQ(Probabilidad::GenerarIndex(std::vector<float>{}), -1);
  EXPECT_EQ(Probabilidad::GenerarIndex(std::vector<float>{0, 0, 0}), 0);
  // The total is 4, so index 1 has 3 chances in 4. Index 2 adds nothing to the running sum, which
  // index 1 has already brought to 4, so it can never be the first to reach a draw.
  const std::vector<float> pesos{1, 3, 0};
  int cuentas[3] = {0, 0, 0};
  for (int i = 0; i < 4000; ++i) {
    const int k = Probabilidad::GenerarIndex(pesos);
    // This has to be an assert: `k` indexes `cuentas` on the next line, and a -1 would write
    // outside the array.
    ASSERT_TRUE(k == 0 || k == 1) << k;
    ++cuentas[k];
  }
  // The standard deviation of this share over 4000 draws is about 0.007, so 0.04 leaves room for
  // nearly six of them.
  EXPECT_NEAR(cuentas[1] / 4000.0, 0.75, 0.04);
}

TEST_F(HelpersTest, CopiarTransformFollowsPositionAndHeadingOnly) {
  auto& a = make("A");
  a.transform().setPosition({1, 2, 3});
  auto& b = make("B");
  b.transform().setPosition({-4, 0, 8});
  auto& rumbo = make("Rumbo");
  // The source is pitched and rolled as well as turned, so that copying the whole rotation would
  // show up in x and z below.
  rumbo.transform().setRotation(engine::math::euler(30, 90, 10));

  auto& seguidor = make("Seguidor").addComponent<EX_CopiarTransform_Eje_Y>();
  seguidor.objetivoPosicion = &a;
  seguidor.objetivoPosicionA = &b;
  seguidor.objetivoRotacion = &rumbo;
  step();
  expectNear(seguidor.transform().position(), {1, 2, 3});
  const engine::Vec3 e = seguidor.transform().eulerAngles();
  EXPECT_NEAR(e.x, 0, 1e-3f);
  // The expected heading is read back from the source, so both sides split the rotation into
  // angles in the same way.
  EXPECT_NEAR(e.y, rumbo.transform().eulerAngles().y, 1e-3f);
  EXPECT_NEAR(e.z, 0, 1e-3f);

  seguidor.copiandoA = true;  // both modes: the second wins
  step();
  expectNear(seguidor.transform().position(), {-4, 0, 8});

  // With both modes off, `AsignarTransform` places the follower once, and the next step must not
  // pull it back to either source.
  seguidor.copiando = seguidor.copiandoA = false;
  auto& revivir = make("Revivir");
  revivir.transform().setPositionAndRotation({5, 0, 5}, engine::math::euler(0, 200, 0));
  seguidor.AsignarTransform(revivir.transform());
  expectNear(seguidor.transform().position(), {5, 0, 5});
  EXPECT_NEAR(seguidor.transform().eulerAngles().y, 200, 1e-3f);
  step();
  expectNear(seguidor.transform().position(), {5, 0, 5});

  // A source that is gone is skipped.
  world().destroy(a);
  step();  // gone at the end of this frame
  // Copying starts again only after the first source has been destroyed, while the follower still
  // has it set as its target. The follower must stay where it was.
  seguidor.copiando = true;
  step();
  expectNear(seguidor.transform().position(), {5, 0, 5});
}

TEST_F(HelpersTest, AsignarEstadoSwitchesImageAndTapsTogetherOnlyOnAChange) {
  auto& imagen = make("Boton").addComponent<engine::Image>();
  imagen.raycastTarget = false;             // out of step with `enabled` on purpose
  Utilidades::AsignarEstado(imagen, true);  // already enabled: nothing changes
  EXPECT_TRUE(imagen.enabled());
  // Still false, which shows the call stopped early; writing both fields regardless would have
  // made it true.
  EXPECT_FALSE(imagen.raycastTarget);

  Utilidades::AsignarEstado(imagen, false);
  EXPECT_FALSE(imagen.enabled());
  EXPECT_FALSE(imagen.raycastTarget);
  Utilidades::AsignarEstado(imagen, true);
  EXPECT_TRUE(imagen.enabled());
  EXPECT_TRUE(imagen.raycastTarget);
}

TEST_F(HelpersTest, ReproducirSetsClipVolumeAndLoopThenPlays) {
  auto& fuente = make("Altavoz").addComponent<engine::AudioSource>();
  // With this off, the playing state checked at the end can only come from `Reproducir`.
  fuente.playOnAwake = false;
  const auto clip = engine::AudioClip::synthesized("pitido", 0.5);
  Utilidades::Reproducir(fuente, clip, 0.25f, true);
  EXPECT_EQ(fuente.clip, clip);
  EXPECT_FLOAT_EQ(fuente.volume, 0.25f);
  EXPECT_TRUE(fuente.loop);
  EXPECT_TRUE(fuente.isPlaying());
}

namespace {
// A floor slab 20 by 20 whose top is at height 0, on a layer of the given name, under a content folder
// of its own that names the game's layers.
class FootPositionTest : public EngineTest {
 protected:
  // The old content root is saved before the body replaces it, so that the destructor can put it
  // back.
  FootPositionTest() : antes_(engine::Assets::contentRoot()) {
    const std::string contenido = profile() + "/content";
    std::filesystem::create_directories(contenido);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the layers are reloaded.
    std::ofstream(contenido + "/layers.json") << R"({ "layers": { "Default": 0, "Estatico": 9, "Escalera": 11 } })";
    engine::Assets::setContentRoot(contenido);
    engine::Layers::reload();
  }
  // The content root and the layer table are static and outlive the test. The root goes back
  // first, then the reload takes the names from it.
  ~FootPositionTest() override {
    engine::Assets::setContentRoot(antes_);
    engine::Layers::reload();
  }
  void suelo(const std::string& capa) {
    auto& o = make("Suelo");
    o.setStatic(true);
    o.setLayer(engine::Layers::nameToLayer(capa));
    // The box is 0.2 high and centred at -0.1, which puts its top at 0.
    o.transform().setPosition({0, -0.1f, 0});
    o.addComponent<engine::BoxCollider>().size = {20, 0.2f, 20};
    step();
    engine::Navigation::current()->bake();
  }

 private:
  std::string antes_;
};
}  // namespace

TEST_F(FootPositionTest, FindsTheMeshPointBelowWithinFiveUnits) {
  suelo(ES_Tags::Estatico);
  const auto pie = Utilidades::PosicionDePies({1, 3, 2}, false);
  ASSERT_TRUE(pie);
  EXPECT_NEAR(pie->x, 1, 0.05f);
  EXPECT_NEAR(pie->z, 2, 0.05f);
  EXPECT_NEAR(pie->y, 0.1f, 0.25f);  // 0.1 above the mesh, which lies near the floor's top
  EXPECT_FALSE(Utilidades::PosicionDePies({1, 5.5f, 2}, false));
  // 4.9 above the floor: the ray reaches it, unless it starts 0.25 higher.
  EXPECT_TRUE(Utilidades::PosicionDePies({1, 4.9f, 2}, false));
  // 4.9 + 0.25 = 5.15, which is past the reach of 5.
  EXPECT_FALSE(Utilidades::PosicionDePies({1, 4.9f, 2}, true));
  // Off the floor: nothing below.
  EXPECT_FALSE(Utilidades::PosicionDePies({30, 1, 0}, false));
}

TEST_F(FootPositionTest, StairsCountButOtherLayersDoNot) {
  suelo(ES_Tags::Escalera);
  EXPECT_TRUE(Utilidades::PosicionDePies({0, 1, 0}, true));
}

TEST_F(FootPositionTest, AFloorOnTheDefaultLayerIsNotStoodOn) {
  // This slab is built and baked just like the ones that are found, so the layer alone makes the
  // difference.
  suelo(ES_Tags::Default);
  EXPECT_FALSE(Utilidades::PosicionDePies({0, 1, 0}, false));
}
