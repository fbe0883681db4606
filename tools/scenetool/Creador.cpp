/*
 * Changes objects of a scene document in memory and keeps a running number in a JSON settings
 * file. CrearObjetosObservables resolves its names to nodes first, then swaps each node for a new
 * parent that holds a changed copy of it, and stores the next free number last; LimpiarCuenta
 * drops that number. The encontrar methods walk the document's object list and match component
 * types by exact name. Problems surface as JsonError, thrown by the file helpers or by the
 * conversion itself.
 */
#include "tools/scenetool/Creador.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace scenetool {
namespace {

// A file that cannot be opened counts as empty settings, so a first run needs no set-up. One that
// opens but does not parse, or whose top value is no object, throws before anything is written
// over it.
Json leerAjustes(const std::string& ajustes) {
  std::ifstream in(ajustes);
  if (!in) return Json::object();
  std::stringstream texto;
  texto << in.rdbuf();
  Json j = Json::parse(texto.str(), ajustes);
  if (!j.isObject()) throw JsonError(ajustes + ": the settings file is not a JSON object");
  return j;
}

void escribirAjustes(const std::string& ajustes, const Json& j) {
  std::ofstream out(ajustes, std::ios::trunc);
  out << j.write();
  if (!out) throw JsonError(ajustes + ": cannot be written");
}

Json vector3(double x, double y, double z) {
  Json v = Json::array();
  for (double d : {x, y, z}) v.items().push_back(Json::number(d));
  return v;
}

Json componente(const std::string& tipo) {
  Json c = Json::object();
  c.set("type", Json::string(tipo));
  c.set("fields", Json::object());
  return c;
}

bool esTipo(const Json& c, const std::string& tipo) {
  const Json* t = c.find("type");
  return t && t->isString() && t->asString() == tipo;
}

}  // namespace

std::vector<std::string> Creador::CrearObjetosObservables(SceneDocument& doc, const std::vector<std::string>& objetos,
                                                          const std::string& ajustes) {
  Json guardado = leerAjustes(ajustes);
  const Json* previo = guardado.find(kClaveContador);
  int contador = previo && previo->isNumber() ? static_cast<int>(previo->asNumber()) : 0;
  // A missing key, a value that is not a number and a stored 0 all start the numbering at 1. Three
  // objects then become Observable_1 to Observable_3 and 4 is stored, where the next run goes on.
  if (contador == 0) contador = 1;
  // Every model is looked up before any is moved, so that paths name the objects as the file had them.
  std::vector<const Json*> modelos;
  for (const std::string& nombre : objetos) modelos.push_back(&doc.object(nombre));
  std::vector<std::string> contenedores;
  for (std::size_t i = 0; i < modelos.size(); ++i) {
    Json* lista = doc.containerOf(modelos[i]);
    if (!lista) throw JsonError(objetos[i] + ": the single root of a template file cannot be moved");
    // The element is matched by address, not by name, because siblings may share a name.
    auto en =
        std::find_if(lista->items().begin(), lista->items().end(), [&](const Json& j) { return &j == modelos[i]; });
    // A copy, because the holder takes over this very list element at the end of the loop.
    // Assigning in place, instead of erasing and inserting, keeps the addresses of the siblings
    // that modelos may still point to.
    Json modelo = *en;

    Json contenedor = Json::object();
    const std::string nombre = kPrefijo + std::to_string(contador + static_cast<int>(i));
    contenedor.set("name", Json::string(nombre));
    for (const char* clave : {"position", "rotation", "scale"})
      if (const Json* v = modelo.find(clave)) contenedor.set(clave, *v);
    contenedor.set("layer", Json::string(kCapaContenedor));

    // The model sits at the holder's origin, on the examine layer, with its box read and removed.
    for (const char* clave : {"position", "rotation", "scale"}) modelo.erase(clave);
    modelo.set("static", Json::boolean(false));
    modelo.set("name", Json::string(kNombreModelo));
    modelo.set("layer", Json::string(kCapaModelo));
    if (!modelo.find("components")) modelo.set("components", Json::array());
    auto& partes = modelo.find("components")->items();
    auto caja = std::find_if(partes.begin(), partes.end(), [](const Json& c) { return esTipo(c, "BoxCollider"); });
    // A model without a box gets an empty one, so the steps below have one path: it yields size 1,
    // 1, 1 and centre 0, 0, 0 and is then erased again.
    if (caja == partes.end()) caja = partes.insert(partes.end(), componente("BoxCollider"));
    const Json* campos = caja->find("fields");
    const Json* size = campos ? campos->find("size") : nullptr;
    const Json* center = campos ? campos->find("center") : nullptr;
    // size and center point into the old collider, so their values must be copied into the trigger
    // before partes.erase destroys it.
    Json trigger = componente("BoxCollider");
    trigger.find("fields")->set("isTrigger", Json::boolean(true));
    trigger.find("fields")->set("size", size ? *size : vector3(1, 1, 1));
    trigger.find("fields")->set("center", center ? *center : vector3(0, 0, 0));
    partes.erase(caja);

    Json cuerpo = componente("RigidBody");
    cuerpo.find("fields")->set("isKinematic", Json::boolean(true));
    cuerpo.find("fields")->set("useGravity", Json::boolean(false));
    Json observar = componente("EJ_Observar");
    observar.find("fields")->set("distancia", Json::number(kDistancia));
    Json componentes = Json::array();
    componentes.items().push_back(std::move(cuerpo));
    componentes.items().push_back(std::move(trigger));
    componentes.items().push_back(std::move(observar));
    contenedor.set("components", std::move(componentes));
    Json hijos = Json::array();
    hijos.items().push_back(std::move(modelo));
    contenedor.set("children", std::move(hijos));
    *en = std::move(contenedor);
    contenedores.push_back(nombre);
  }
  // Stored once, after the loop, so a throw on the way leaves the old number in the file.
  guardado.set(kClaveContador, Json::number(contador + static_cast<int>(modelos.size())));
  escribirAjustes(ajustes, guardado);
  return contenedores;
}

void Creador::LimpiarCuenta(const std::string& ajustes) {
  // Without a file there is no number to forget, and none is created just for that.
  if (!std::filesystem::exists(ajustes)) return;
  Json guardado = leerAjustes(ajustes);
  guardado.erase(kClaveContador);
  escribirAjustes(ajustes, guardado);
}

std::vector<encontrar::Collider> encontrar::Encontrar(SceneDocument& doc) {
  std::vector<Collider> out;
  for (const SceneDocument::Entry& e : doc.objects())
    if (const Json* partes = e.node->find("components"); partes && partes->isArray())
      for (const Json& c : partes->items())
        for (const std::string& tipo : kTipos)
          if (esTipo(c, tipo)) out.push_back({e.path, tipo, e.activeInHierarchy});
  return out;
}

int encontrar::Limpiar(SceneDocument& doc) {
  int n = 0;
  for (const SceneDocument::Entry& e : doc.objects()) {
    if (!e.activeInHierarchy) continue;
    Json* partes = e.node->find("components");
    if (!partes || !partes->isArray()) continue;
    // Erasing components moves no scene object, so the node pointers in the remaining entries stay
    // valid. The count is the drop in size: five components of which two are colliders leave three
    // and add 2.
    auto& items = partes->items();
    const auto antes = items.size();
    std::erase_if(items, [](const Json& c) {
      return std::any_of(kTipos.begin(), kTipos.end(), [&](const std::string& t) { return esTipo(c, t); });
    });
    n += static_cast<int>(antes - items.size());
  }
  return n;
}

}  // namespace scenetool
