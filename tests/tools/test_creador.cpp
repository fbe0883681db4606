// The examinable-object maker and the collider sweep, on small scene files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "tools/scenetool/Creador.h"
#include "tools/scenetool/Json.h"
#include "tools/scenetool/SceneEdit.h"

namespace {

using scenetool::Creador;
using scenetool::encontrar;
using scenetool::Json;
using scenetool::SceneDocument;

// Three starting points for the maker: a box with its own size and center, a nested model with no
// collider, and a box without fields that has no renderer beside it.
const char* const kTresModelos = R"({
  "objects": [
    { "name": "Jarron", "static": true, "position": [1, 0.9, 2], "rotation": [0, 90, 0], "scale": [0.5, 0.5, 0.5],
      "components": [ { "type": "BoxCollider", "fields": { "size": [0.4, 0.8, 0.4], "center": [0, 0.4, 0] } },
                      { "type": "MeshRenderer" } ] },
    { "name": "Mesa", "children": [
      { "name": "Libro", "position": [0, 0.8, 0], "components": [ { "type": "MeshRenderer" } ] } ] },
    { "name": "Cuadro", "position": [3, 1.5, 0], "components": [ { "type": "BoxCollider" } ] }
  ]
})";

// Keeps the components' order and gives an empty list for an object without any. Each component
// must have a type, since the result of find is used unchecked.
std::vector<std::string> tipos(const Json& objeto) {
  std::vector<std::string> out;
  if (const Json* c = objeto.find("components"))
    for (const Json& x : c->items()) out.push_back(x.find("type")->asString());
  return out;
}

// `ajustes` is the file that carries the numbering between runs. The process id in its name keeps
// test processes running side by side from sharing a count.
class CreadorTest : public ::testing::Test {
 protected:
  CreadorTest()
      : ajustes(
            (std::filesystem::temp_directory_path() / ("creador-" + std::to_string(::getpid()) + ".json")).string()) {
    // Tests in one process reuse the same name, so a leftover file would shift the expected
    // numbers; removing one that does not exist is no error.
    std::filesystem::remove(ajustes);
  }
  ~CreadorTest() override { std::filesystem::remove(ajustes); }
  const std::string ajustes;
};

// Each model moves under a holder with its place, scale and rotation; the holder has a kinematic
// body without gravity, a trigger box the size of the model's box and the close-up; the model keeps
// no collider, whether it had one or not.
TEST_F(CreadorTest, ModelsBecomeExaminableHolders) {
  SceneDocument doc = SceneDocument::fromText(kTresModelos, "escena");
  // Models are named by their path from the root, and the numbers follow the order of this list.
  const auto hechos = Creador::CrearObjetosObservables(doc, {"Jarron", "Mesa/Libro", "Cuadro"}, ajustes);
  EXPECT_EQ(hechos, (std::vector<std::string>{"Observable_1", "Observable_2", "Observable_3"}));

  Json& jarron = doc.object("Observable_1");
  // Both sides go through the same writer, so the comparison does not depend on how the scene text
  // spaces its numbers.
  EXPECT_EQ(jarron.find("position")->write(), Json::parse("[1, 0.9, 2]", "x").write());
  EXPECT_EQ(jarron.find("rotation")->write(), Json::parse("[0, 90, 0]", "x").write());
  EXPECT_EQ(jarron.find("layer")->asString(), "Interactivo");
  // The order matters below, where the body, the box and the close-up are picked by index 0, 1 and
  // 2.
  EXPECT_EQ(tipos(jarron), (std::vector<std::string>{"RigidBody", "BoxCollider", "EJ_Observar"}));
  const Json& cuerpo = *jarron.find("components")->items()[0].find("fields");
  EXPECT_TRUE(cuerpo.find("isKinematic")->asBool());
  EXPECT_FALSE(cuerpo.find("useGravity")->asBool());
  const Json& caja = *jarron.find("components")->items()[1].find("fields");
  EXPECT_TRUE(caja.find("isTrigger")->asBool());
  EXPECT_EQ(caja.find("size")->write(), Json::parse("[0.4, 0.8, 0.4]", "x").write());
  EXPECT_EQ(caja.find("center")->write(), Json::parse("[0, 0.4, 0]", "x").write());
  // Neither the scene nor the call gives a distance, so 0.3 is the maker's own value.
  EXPECT_DOUBLE_EQ(jarron.find("components")->items()[2].find("fields")->find("distancia")->asNumber(), 0.3);

  // The model is now called Modelo, so its old name no longer leads to it.
  Json& modelo = doc.object("Observable_1/Modelo");
  EXPECT_FALSE(modelo.find("static")->asBool());
  EXPECT_EQ(modelo.find("layer")->asString(), "Examinar");
  // A null result means that the key is absent: the position moved to the holder and was not
  // copied.
  EXPECT_EQ(modelo.find("position"), nullptr) << "at the holder's origin";
  EXPECT_EQ(tipos(modelo), std::vector<std::string>{"MeshRenderer"});

  // The book had no box: one was added for its size (the default), copied and removed.
  EXPECT_EQ(tipos(doc.object("Mesa/Observable_2/Modelo")), std::vector<std::string>{"MeshRenderer"});
  // The holder takes the model's place under the same parent, so the path still begins with Mesa.
  EXPECT_EQ(doc.object("Mesa/Observable_2").find("components")->items()[1].find("fields")->find("size")->write(),
            Json::parse("[1, 1, 1]", "x").write());
  // The box was this model's only component, so nothing is left once the holder has taken it over.
  EXPECT_EQ(tipos(doc.object("Observable_3/Modelo")), std::vector<std::string>{});
  // What it wrote reads back as a scene.
  EXPECT_NO_THROW(SceneDocument::fromText(doc.text(), "otra vez"));
}

// The numbering goes on from the last run until the count is cleared.
TEST_F(CreadorTest, NumberingContinuesAcrossRunsUntilCleared) {
  // Each document is parsed anew from the same text, so the settings file alone can carry the
  // count: the first run uses 1 and 2, and the second starts at 3.
  SceneDocument primera = SceneDocument::fromText(kTresModelos, "escena");
  Creador::CrearObjetosObservables(primera, {"Jarron", "Cuadro"}, ajustes);
  SceneDocument segunda = SceneDocument::fromText(kTresModelos, "escena");
  EXPECT_EQ(Creador::CrearObjetosObservables(segunda, {"Mesa/Libro"}, ajustes),
            std::vector<std::string>{"Observable_3"});
  std::ostringstream out, err;
  // The reset goes through the tool's command line on the same file, and its error text is shown
  // if the exit code is not 0.
  EXPECT_EQ(scenetool::run({"reset-examinable-count", "--settings", ajustes}, out, err), 0) << err.str();
  SceneDocument tercera = SceneDocument::fromText(kTresModelos, "escena");
  EXPECT_EQ(Creador::CrearObjetosObservables(tercera, {"Cuadro"}, ajustes), std::vector<std::string>{"Observable_1"});
  // A path that matches no object is an error, not a model to skip.
  EXPECT_THROW(Creador::CrearObjetosObservables(tercera, {"NoExiste"}, ajustes), scenetool::JsonError);
}

// The sweep lists every collider and removes only those of active objects.
TEST(Encontrar, SweepsOnlyTheCollidersOfActiveObjects) {
  // Five colliders in all: one on Pared, one on Apagado, one on Hijo and two on Suelo. Hijo has no
  // active flag of its own, so it counts as inactive only through its parent.
  SceneDocument doc = SceneDocument::fromText(R"({
    "objects": [
      { "name": "Pared", "components": [ { "type": "BoxCollider" }, { "type": "MeshRenderer" } ] },
      { "name": "Apagado", "active": false, "components": [ { "type": "SphereCollider" } ], "children": [
        { "name": "Hijo", "components": [ { "type": "CapsuleCollider" } ] } ] },
      { "name": "Suelo", "components": [ { "type": "MeshCollider" }, { "type": "BoxCollider" } ] }
    ]
  })",
                                              "escena");
  const auto todos = encontrar::Encontrar(doc);
  // A fatal check, because the lines below index into the list.
  ASSERT_EQ(todos.size(), 5u);
  // The list is in document order with a parent before its children, so index 1 is Apagado and
  // index 2 is Hijo.
  EXPECT_EQ(todos[1].path, "Apagado");
  EXPECT_FALSE(todos[1].activo);
  EXPECT_FALSE(todos[2].activo) << "a child of an inactive object";
  // One from Pared and two from Suelo, which shows that several colliders on one object all go.
  EXPECT_EQ(encontrar::Limpiar(doc), 3);
  EXPECT_EQ(tipos(doc.object("Pared")), std::vector<std::string>{"MeshRenderer"});
  EXPECT_EQ(tipos(doc.object("Suelo")), std::vector<std::string>{});
  // The colliders of Apagado and Hijo are still there after the sweep.
  EXPECT_EQ(encontrar::Encontrar(doc).size(), 2u);
}

}  // namespace
