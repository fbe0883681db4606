#pragma once
// Authoring commands that prepare examinable objects and clear colliders in a scene file.
//
// Creador turns plain models into objects the examine close-up can take: each model moves under a
// new holder with its place, scale and rotation, named with a running number that continues between
// runs (kept under a fixed key in the tool's settings file); the holder gets a kinematic body without
// gravity, a trigger box the size of the model's box and an EJ_Observar; the model keeps no collider.
//
// encontrar lists the colliders of a scene and removes those of objects active in the hierarchy.
#include <string>
#include <vector>

#include "tools/scenetool/SceneEdit.h"

namespace scenetool {

struct Creador {
  inline static const std::string kPrefijo = "Observable_";
  inline static const std::string kNombreModelo = "Modelo";
  inline static const std::string kCapaModelo = "Examinar";  // the examine close-up's layer
  inline static const std::string kCapaContenedor = "Interactivo";
  inline static const std::string kClaveContador = "ContadorObservables";
  static constexpr double kDistancia = 0.3;

  // Converts the objects named (ids or paths), in order; returns the holders' names. The counter is
  // read from and written to the settings file `ajustes` (made when missing).
  static std::vector<std::string> CrearObjetosObservables(SceneDocument& doc, const std::vector<std::string>& objetos,
                                                          const std::string& ajustes);
  // Forgets the counter: numbering starts at 1 again.
  static void LimpiarCuenta(const std::string& ajustes);
};

struct encontrar {
  struct Collider {
    std::string path;
    std::string type;
    bool activo;  // its object is active in the hierarchy
  };
  inline static const std::vector<std::string> kTipos = {"BoxCollider", "SphereCollider", "CapsuleCollider",
                                                         "MeshCollider"};

  // Every collider written in the file (a template's inner ones belong to the template file).
  static std::vector<Collider> Encontrar(SceneDocument& doc);
  // Removes every collider of an object active in the hierarchy; returns how many.
  static int Limpiar(SceneDocument& doc);
};

}  // namespace scenetool
