// The game state across scene loads and the per-scene catch counter.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Texture.h"
#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_ExtrasSkin.h"
#include "game/core/Guardado.h"
#include "tests/support/EngineFixture.h"

namespace {

// A menu scene that carries its own game state, with the skin content under it.
const char* kMenu = R"({ "objects": [
  { "name": "EstadoJuego", "components": [ {"type": "ES_EstadoJuego"} ],
    "children": [ { "name": "Contenido", "components": [
      { "type": "ES_Datos_Contenido", "fields": { "skinsGorro": [ {"nombre": "Gorro rojo", "rareza": 2} ] } } ] } ] },
  { "name": "Boton" }
] })";

class GameStateTest : public EngineTest {
 protected:
  // Writes the scene once per test, so a later load reads the same file, as a return to the menu
  // does. The temporary stream closes at the end of its statement, before the path is handed out.
  std::string escena() {
    const std::string ruta = profile() + "/Menu.json";
    if (!std::filesystem::exists(ruta)) std::ofstream(ruta) << kMenu;
    return ruta;
  }
};

}  // namespace

TEST_F(GameStateTest, AFreshRunPlaysAtFantasmaAndWritesTheConsentFile) {
  // No step() follows: by the time the load returns, the instance must be registered and the
  // consent file written.
  world().loadSceneNow(escena());
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  ASSERT_NE(estado, nullptr);
  EXPECT_EQ(estado->dificultad(), ES_EstadoJuego::Dificultad::Fantasma);
  EXPECT_EQ(estado->preferenciasEnemigo(), ES_EstadoJuego::PreferenciaEnemigo::General);
  EXPECT_EQ(estado->idioma(), ES_EstadoJuego::Idioma::Español);
  EXPECT_TRUE(Guardado::Existe("anuncios_personalizados", ".dat"));
  // The skin record waits for its first reader.
  EXPECT_FALSE(Guardado::Existe("datos", ".dat"));
  // The content sits on a child of the game state's object in kMenu, and the game state must find
  // it there.
  ASSERT_NE(estado->DatosContenido(), nullptr);
  EXPECT_EQ(estado->DatosContenido()->ObtenerSkin_Contenedor(0, TipoSkin::Gorro)->nombre, "Gorro rojo");
}

TEST_F(GameStateTest, LoadingTheMenuAgainKeepsTheFirstInstanceAndItsChoice) {
  world().loadSceneNow(escena());
  step();
  ES_EstadoJuego* primero = ES_EstadoJuego::estadoJuego.get();
  ASSERT_NE(primero, nullptr);
  // Normal differs from the starting value Fantasma, so a fresh copy that took over would be
  // noticed.
  primero->AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);

  // Each load brings another ES_EstadoJuego from the file, and the step after it lets a frame pass
  // before the next.
  world().loadSceneNow(escena());
  step();
  world().loadSceneNow(escena());
  step();

  const auto todos = world().findObjectsOfType<ES_EstadoJuego>(true);
  ASSERT_EQ(todos.size(), 1u);
  // One object alone would not be enough: it must be the first one, not a copy that replaced it.
  EXPECT_EQ(todos[0], primero);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego.get(), primero);
  EXPECT_EQ(primero->dificultad(), ES_EstadoJuego::Dificultad::Normal);
  // It kept the content that lives under it; the copies' own content went with them.
  ASSERT_NE(primero->DatosContenido(), nullptr);
  EXPECT_EQ(world().findObjectsOfType<ES_Datos_Contenido>(true).size(), 1u);
  // Boton stands outside the game state's object. Dropping the copy must not take the rest of the
  // loaded scene with it.
  EXPECT_NE(world().find("Boton"), nullptr);
}

TEST_F(GameStateTest, ReadingTheSkinStoreTwiceLoadsItOnce) {
  ES_Datos guardado;
  guardado.skinsArma_Desbloqueado[3] = true;
  Guardado::Guardar("datos", guardado);
  auto& estado = make("EstadoJuego").addComponent<ES_EstadoJuego>();
  // The first call of DatosControlador() reads the file, where skin 3 is unlocked.
  EXPECT_TRUE(estado.DatosControlador().Consultar_Skin_Desbloqueada(3, TipoSkin::Arma));
  // The file now says that skin 3 is locked. A store loaded afresh on the next call would answer
  // false.
  Guardado::Guardar("datos", ES_Datos{});
  EXPECT_TRUE(estado.DatosControlador().Consultar_Skin_Desbloqueada(3, TipoSkin::Arma));
}

TEST_F(GameStateTest, AllSkinsAreCountedInTheGameStatesStore) {
  auto& estado = make("EstadoJuego").addComponent<ES_EstadoJuego>();
  ES_Datos_Controlador& store = estado.DatosControlador();
  for (int t = 0; t < 6; ++t)
    for (int i = 0; i < 10; ++i) store.Registrar_Skin(i, static_cast<TipoSkin>(t), AccionSkin::Desbloquear);
  ES_Datos_Controlador otro;  // a store of its own asks the game state's
  // otro was never initialised and had nothing registered, so its own record could not give true.
  EXPECT_TRUE(otro.Consultar_Todas_Las_Skins_Desbloqueadas());
}

TEST_F(GameStateTest, SceneStateRunsOutOfLivesAtExactlySix) {
  auto& escena = make("EstadoEscena").addComponent<ES_EstadoEscena>();
  EXPECT_EQ(ES_EstadoEscena::estadoEscena.get(), &escena);
  // vidas counts catches upwards. The test is for equality: at 7 SinVidas() is false again, so
  // whoever adds to the counter must stop at 6.
  for (int vidas = 0; vidas <= 7; ++vidas) {
    escena.vidas = vidas;
    EXPECT_EQ(escena.SinVidas(), vidas == 6) << vidas;
  }
  // Six catches, each counted only while lives remain, as the catch entries do.
  escena.vidas = 0;
  // Seven tries, six counted: at the seventh SinVidas() is already true and the guard skips
  // SumarVida(). Without the guard the counter would reach 7, where SinVidas() no longer holds.
  for (int captura = 0; captura < 7; ++captura)
    if (!escena.SinVidas()) escena.SumarVida();
  EXPECT_EQ(escena.Vidas(), 6);
  EXPECT_TRUE(escena.SinVidas());
}

TEST_F(GameStateTest, ASkinnedObjectWearsTheSelectedSkinOnEveryMaterialFromItsFirstFrame) {
  auto& contenido = make("Contenido").addComponent<ES_Datos_Contenido>();
  // All ten textures have the same single pixel. The checks compare pointers, so they tell exactly
  // which skin was put on.
  std::vector<std::shared_ptr<engine::Texture>> texturas;
  for (int i = 0; i < 10; ++i) {
    texturas.push_back(std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>{0, 0, 0, 255}));
    contenido.skinsPuerta.push_back({"Puerta " + std::to_string(i), "", 1, texturas.back(), 1});
  }
  auto& estado = make("EstadoJuego").addComponent<ES_EstadoJuego>();
  // Chosen before the object exists, so its first frame must already show skin 2.
  estado.DatosControlador().Registrar_Skin(2, TipoSkin::Puerta, AccionSkin::Seleccionar);

  auto& puerta = make("Puerta");
  auto& renderer = puerta.addComponent<engine::MeshRenderer>();
  const auto compartido = std::make_shared<engine::Material>();
  // Two materials, so that a skin put only on the first one would be noticed. The first is kept in
  // compartido for the check that it stays untouched.
  renderer.setSharedMaterials({compartido, std::make_shared<engine::Material>()});
  auto& skin = puerta.addComponent<ES_ExtrasSkin>();
  // The kind has to be set before step(), as the first frame uses it to pick the skin.
  skin.tipoSkin = TipoSkin::Puerta;
  step();
  ASSERT_EQ(renderer.materials().size(), 2u);
  for (const auto& m : renderer.materials()) EXPECT_EQ(m->mainTexture, texturas[2]);
  EXPECT_EQ(compartido->mainTexture, nullptr);  // the shared material is left alone

  estado.DatosControlador().Registrar_Skin(7, TipoSkin::Puerta, AccionSkin::Seleccionar);
  // Called by hand after the new choice; the object then wears texture 7. The check looks at the
  // second material this time.
  skin.Cargar_Skin();
  EXPECT_EQ(renderer.materials()[1]->mainTexture, texturas[7]);
}

TEST_F(GameStateTest, SkinLookupsOutsideTheContentGiveNothingAndLeaveTheObjectAsItIs) {
  auto& contenido = make("Contenido").addComponent<ES_Datos_Contenido>();
  // Two skins of one kind and none of the others: index 2 is the first past the end, and any index
  // of Gorro falls into an empty list.
  contenido.skinsDron = {{"Dron 0", "", 1, nullptr, 1}, {"Dron 1", "", 1, nullptr, 1}};
  struct Caso {
    int index;
    TipoSkin tipo;
    const char* nombre;  // null: nothing
  };
  for (const Caso& c : {Caso{1, TipoSkin::Dron, "Dron 1"}, Caso{2, TipoSkin::Dron, nullptr},
                        Caso{-1, TipoSkin::Dron, nullptr}, Caso{0, TipoSkin::Gorro, nullptr},
                        Caso{0, static_cast<TipoSkin>(6), nullptr}, Caso{0, static_cast<TipoSkin>(-1), nullptr}}) {
    const ES_Skin_Contenedor* skin = contenido.ObtenerSkin_Contenedor(c.index, c.tipo);
    if (c.nombre) {
      // An ASSERT, because the next line follows the pointer.
      ASSERT_NE(skin, nullptr) << c.index;
      EXPECT_EQ(skin->nombre, c.nombre);
    } else {
      EXPECT_EQ(skin, nullptr) << c.index << " of kind " << static_cast<int>(c.tipo);
    }
  }

  // A selection the scene has no skin for: the object keeps its own texture.
  auto& estado = make("EstadoJuego").addComponent<ES_EstadoJuego>();
  // The store takes 8, since it lies within 0 to 9, and does not ask how many skins the content
  // holds. Here there are only two, so the lookup gives null.
  estado.DatosControlador().Registrar_Skin(8, TipoSkin::Dron, AccionSkin::Seleccionar);
  auto& dron = make("Dron");
  auto& renderer = dron.addComponent<engine::MeshRenderer>();
  const auto propia = std::make_shared<engine::Texture>(1, 1, std::vector<std::uint8_t>{9, 9, 9, 255});
  renderer.setSharedMaterials({std::make_shared<engine::Material>()});
  renderer.materials()[0]->mainTexture = propia;
  dron.addComponent<ES_ExtrasSkin>().tipoSkin = TipoSkin::Dron;
  step();
  // The failed lookup neither clears the texture nor falls back to skin 0.
  EXPECT_EQ(renderer.materials()[0]->mainTexture, propia);
}
