/*
 * Edits scene and template files as Json trees and drives those edits from a command line. run()
 * splits options from arguments, loads the file into a SceneDocument, hands it to one edit that
 * changes the tree in place and returns a count, then saves the whole document. Edits find their
 * targets through objects(), whose entries point into the tree, so they hold only while the arrays
 * around them keep their elements in place. Flags and component types are resolved through
 * templates, which the engine's asset loader supplies. Failures travel as exceptions until run()
 * turns them into an exit code.
 */
#include "tools/scenetool/SceneEdit.h"

#include "tools/scenetool/Creador.h"
#include "tools/scenetool/Level.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include "engine/scene/Assets.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace scenetool {

namespace {

// Reads in binary so that line endings reach the parser as they are in the file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw JsonError(path + ": cannot be read");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A template root's own mark, or the one its template gives it in turn.
std::optional<bool> templateFlag(const engine::DataNode& node, const char* key, int depth) {
  // Callers start at depth 1. The limit also ends a chain of templates that leads back to itself,
  // which would otherwise recurse without end.
  if (depth > 16) throw JsonError("templates nest more than 16 deep");
  // The nearest mark wins, even when it is false. A value that is not a boolean counts as absent,
  // and the search goes on to the template.
  if (node[key].isBool()) return node[key].asBool();
  if (node["template"].isString()) {
    auto tmpl = engine::Assets::load<engine::Template>(node["template"].asString());
    if (tmpl) return templateFlag(tmpl->root(), key, depth + 1);
  }
  // No value, as opposed to false, lets the caller apply its own fallback.
  return std::nullopt;
}

// Writes an object key: left out of plain objects when `isDefault` (the engine's default value),
// always written on template instances, whose template may say otherwise.
void setKey(Json& node, const char* key, Json value, bool isDefault) {
  // Setting `static` to false on a plain object removes the key. On a template instance false is
  // written out, since without it a true from the template would show through again.
  if (isDefault && !node.find("template")) {
    node.erase(key);
    return;
  }
  node.set(key, std::move(value));
}

// True when the object's mark changed.
bool setStatic(const SceneDocument& doc, Json& node, bool isStatic) {
  // Read before the write, which would hide the old value. It is the effective mark, so an
  // instance that inherits the same value gets the key written but does not count as changed.
  const bool before = doc.flagOf(node, "static", false);
  setKey(node, "static", Json::boolean(isStatic), !isStatic);
  return before != isStatic;
}

const engine::ClassInfo* classNamed(const char* name) { return engine::Registry::find(name); }

// A type the registry does not know, or a missing base class, counts as not derived and is no
// error, so files with unknown components can still be edited.
bool derivesFrom(const std::string& type, const engine::ClassInfo* base) {
  const engine::ClassInfo* c = engine::Registry::find(type);
  return c && base && c->derivesFrom(*base);
}

// Gathers the types from the innermost template outwards, as each template's own template is
// visited before its components. The depth limit stops circular templates, as in templateFlag.
void collectTemplateTypes(const engine::DataNode& node, std::vector<std::string>& out, int depth) {
  if (depth > 16) throw JsonError("templates nest more than 16 deep");
  if (node.has("template") && node["template"].isString()) {
    auto tmpl = engine::Assets::load<engine::Template>(node["template"].asString());
    if (tmpl) collectTemplateTypes(tmpl->root(), out, depth + 1);
  }
  const engine::DataNode comps = node["components"];
  if (!comps.valid() || !comps.isArray()) return;
  for (std::size_t i = 0; i < comps.size(); ++i)
    if (comps[i].isObject() && comps[i]["type"].isString()) out.push_back(comps[i]["type"].asString());
}

}  // namespace

// The one way in for documents: it accepts a scene with an "objects" array or a template with a
// single "object". The name is kept because later errors quote it.
SceneDocument SceneDocument::fromText(const std::string& text, const std::string& nameForErrors) {
  SceneDocument d;
  d.name_ = nameForErrors;
  d.root_ = Json::parse(text, nameForErrors);
  // Keys are looked up only when the root is an object; any other root ends in the error below.
  const Json* objects = d.root_.isObject() ? d.root_.find("objects") : nullptr;
  const Json* object = d.root_.isObject() ? d.root_.find("object") : nullptr;
  if (!(objects && objects->isArray()) && !(object && object->isObject()))
    throw JsonError(nameForErrors + ": not a scene (no \"objects\" array) nor a template (no \"object\")");
  return d;
}

SceneDocument SceneDocument::load(const std::string& path) { return fromText(readFile(path), path); }

void SceneDocument::save(const std::string& path) const {
  // Written beside the file and moved over it, so an interrupted write leaves the old file whole.
  const std::string temporary = path + ".scenetool-tmp";
  {
    // The inner block closes the stream before the rename, so the file is complete and no longer
    // open when it is moved.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw JsonError(path + ": cannot be written");
    out << text();
    // Flushing here brings out a failed write, such as a full disk, while the old file is still in
    // place.
    if (!out.flush()) throw JsonError(path + ": cannot be written");
  }
  // The temporary file lies in the same folder as the target, so the move stays within one file
  // system. If it fails, the temporary file is removed and the target stays as it was.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw JsonError(path + ": cannot be replaced");
  }
}

// Lists objects depth first, each parent before its children, in file order. Only objects written
// in this document appear; those inside a referenced template do not.
std::vector<SceneDocument::Entry> SceneDocument::objects() {
  std::vector<Entry> out;
  std::function<void(Json&, const std::string&, bool)> visit = [&](Json& node, const std::string& parent,
                                                                   bool parentActive) {
    if (!node.isObject()) return;
    const Json* name = node.find("name");
    // Objects with no name take part in paths as "Object", so several unnamed siblings share one
    // path.
    const std::string own = name && name->isString() ? name->asString() : std::string("Object");
    const std::string path = parent.empty() ? own : parent + "/" + own;
    // An inactive parent makes everything below it inactive, whatever the children's own marks
    // say.
    const bool active = parentActive && flagOf(node, "active", true);
    out.push_back({&node, path, active});
    if (Json* children = node.find("children"); children && children->isArray())
      for (Json& child : children->items()) visit(child, path, active);
  };
  if (Json* list = root_.find("objects"); list && list->isArray())
    for (Json& o : list->items()) visit(o, "", true);
  // A template file has one root object in place of the list and is walked in the same way.
  if (Json* single = root_.find("object"); single && single->isObject()) visit(*single, "", true);
  return out;
}

// Finds the array that directly holds the node by comparing addresses, so the node must point into
// this document; an equal copy is not found. The root of a template gives null, as it sits in no
// array.
Json* SceneDocument::containerOf(const Json* node) {
  auto holds = [node](Json* list) {
    if (!list || !list->isArray()) return false;
    for (const Json& item : list->items())
      if (&item == node) return true;
    return false;
  };
  if (Json* list = root_.find("objects"); holds(list)) return list;
  for (const Entry& e : objects())
    if (Json* children = e.node->find("children"); holds(children)) return children;
  return nullptr;
}

Json& SceneDocument::object(const std::string& idOrPath) {
  // Ids are tried over the whole document before any path, so an id wins over a path with the same
  // text. Where several objects share a path, the first in file order is taken.
  for (const Entry& e : objects()) {
    const Json* id = e.node->find("id");
    if (id && id->isString() && id->asString() == idOrPath) return *e.node;
  }
  for (const Entry& e : objects())
    if (e.path == idOrPath) return *e.node;
  throw JsonError(name_ + ": no object with the id or path \"" + idOrPath + "\"");
}

// Looks at the object's own key, then along its chain of templates, then takes the fallback. The
// search starts at depth 1 because the first template is already one level down.
bool SceneDocument::flagOf(const Json& node, const char* key, bool fallback) const {
  if (const Json* own = node.find(key); own && own->isBool()) return own->asBool();
  if (const Json* t = node.find("template"); t && t->isString()) {
    try {
      auto tmpl = engine::Assets::load<engine::Template>(t->asString());
      if (tmpl)
        if (const std::optional<bool> inherited = templateFlag(tmpl->root(), key, 1)) return *inherited;
    } catch (const engine::ContentError& e) {
      // Content errors are rethrown with this document's name, so the message tells which file
      // refers to the broken template.
      throw JsonError(name_ + ": " + e.what());
    }
  }
  return fallback;
}

// The template's types come first, then the object's own. Duplicates stay in the list, which does
// no harm to callers that only ask whether some type is present.
std::vector<std::string> SceneDocument::componentTypes(const Json& node) const {
  std::vector<std::string> out;
  if (const Json* t = node.find("template"); t && t->isString()) {
    try {
      auto tmpl = engine::Assets::load<engine::Template>(t->asString());
      if (tmpl) collectTemplateTypes(tmpl->root(), out, 1);
    } catch (const engine::ContentError& e) {
      throw JsonError(name_ + ": " + e.what());
    }
  }
  if (const Json* comps = node.find("components"); comps && comps->isArray())
    for (const Json& c : comps->items())
      if (const Json* type = c.isObject() ? c.find("type") : nullptr; type && type->isString())
        out.push_back(type->asString());
  return out;
}

namespace {

struct Kinds {
  bool interactive = false;
  bool carryable = false;
};

Kinds kindsOf(const SceneDocument& doc, const Json& node) {
  // Looked up once, on the first call, and kept for the life of the program, so the engine's
  // classes must be registered before the first edit.
  static const engine::ClassInfo* interactivo = classNamed("IT_Interactivo");
  static const engine::ClassInfo* recogible = classNamed("IT_Recogible");
  Kinds k;
  // The kinds add up over all components: one interactive and one carryable component set both
  // marks, and so does a single type that derives from both.
  for (const std::string& type : doc.componentTypes(node)) {
    k.interactive = k.interactive || derivesFrom(type, interactivo);
    k.carryable = k.carryable || derivesFrom(type, recogible);
  }
  return k;
}

}  // namespace

// Carryable objects are passed over even when they are interactive. The result counts objects
// whose effective mark changed, not objects visited, so a second run returns 0.
int markInteractive(SceneDocument& doc, bool isStatic) {
  int changed = 0;
  for (const auto& e : doc.objects()) {
    const Kinds k = kindsOf(doc, *e.node);
    if (k.interactive && !k.carryable) changed += setStatic(doc, *e.node, isStatic) ? 1 : 0;
  }
  return changed;
}

// Unlike markInteractive, this takes carryable objects too.
int forceInteractiveDynamic(SceneDocument& doc) {
  int changed = 0;
  for (const auto& e : doc.objects())
    if (kindsOf(doc, *e.node).interactive) changed += setStatic(doc, *e.node, false) ? 1 : 0;
  return changed;
}

// Touches every listed object whatever its components. With false, plain objects lose the key and
// template instances get it written out.
int setAllStatic(SceneDocument& doc, bool isStatic) {
  int changed = 0;
  for (const auto& e : doc.objects()) changed += setStatic(doc, *e.node, isStatic) ? 1 : 0;
  return changed;
}

// Both conditions matter: objects under an inactive parent are left alone, and those already
// static, by their own mark or their template's, get no extra key.
int markActiveStatic(SceneDocument& doc) {
  int changed = 0;
  for (const auto& e : doc.objects())
    if (e.activeInHierarchy && !doc.flagOf(*e.node, "static", false)) changed += setStatic(doc, *e.node, true) ? 1 : 0;
  return changed;
}

// Goes by the effective mark, so an instance that is static only through its template gets its own
// false.
int clearStatic(SceneDocument& doc) {
  int changed = 0;
  for (const auto& e : doc.objects())
    if (doc.flagOf(*e.node, "static", false)) changed += setStatic(doc, *e.node, false) ? 1 : 0;
  return changed;
}

int scaleLights(SceneDocument& doc, double intensityFactor, double indirectFactor) {
  static const engine::ClassInfo* light = classNamed("Light");
  int changed = 0;
  for (const auto& e : doc.objects()) {
    // Works on the components written on the object itself. Lights that come from a template are
    // scaled by running the command on the template's file.
    Json* comps = e.node->find("components");
    if (!comps || !comps->isArray()) continue;
    for (Json& c : comps->items()) {
      const Json* type = c.isObject() ? c.find("type") : nullptr;
      if (!type || !type->isString() || !derivesFrom(type->asString(), light)) continue;
      // A light may leave out its fields altogether. The empty object gives the scaled values a
      // place, and looking it up again yields the copy stored in the tree.
      if (!c.find("fields")) c.set("fields", Json::object());
      Json& fields = *c.find("fields");
      // The engine's defaults for fields the file leaves out: both 1.
      for (const auto& [key, factor] : {std::pair<const char*, double>{"intensity", intensityFactor},
                                        std::pair<const char*, double>{"bounceIntensity", indirectFactor}}) {
        // A missing or non-numeric value counts as 1, so a factor of 0.5 writes 0.5 there and
        // turns a stored 2 into 1. Factors build up: running the command twice multiplies twice.
        const Json* v = fields.find(key);
        const double before = v && v->isNumber() ? v->asNumber() : 1.0;
        fields.set(key, Json::number(before * factor));
      }
      // Counts lights, not fields, and counts them even when the factors are 1.
      ++changed;
    }
  }
  return changed;
}

int resetLayers(SceneDocument& doc) {
  int changed = 0;
  for (const auto& e : doc.objects()) {
    const Json* layer = e.node->find("layer");
    // No key, the number 0 and the default name all mean the default layer, so none of them counts
    // as a change.
    const bool wasDefault = !layer || (layer->isNumber() && layer->asNumber() == 0) ||
                            (layer->isString() && layer->asString() == kDefaultLayer);
    // Passed as a default value, so plain objects lose the key while template instances get the
    // layer by name.
    setKey(*e.node, "layer", Json::string(kDefaultLayer), true);
    changed += wasDefault ? 0 : 1;
  }
  return changed;
}

// Renames direct children only; grandchildren keep their names, though their paths change. Numbers
// start at 1 and go in file order, and entries that are not objects use none up.
int renameChildren(SceneDocument& doc, const std::string& idOrPath, const std::string& stem) {
  Json& parent = doc.object(idOrPath);
  Json* children = parent.find("children");
  if (!children || !children->isArray()) return 0;
  int position = 0;
  for (Json& child : children->items())
    if (child.isObject()) child.set("name", Json::string(stem + kRenameSeparator + std::to_string(++position)));
  return position;
}

int numberObjects(SceneDocument& doc, const std::string& stem, const std::vector<std::string>& idsOrPaths) {
  // Looked up before any is renamed, so that paths name the objects as the file had them.
  std::vector<Json*> targets;
  // An unknown name throws here, before anything has been renamed. An object named twice is kept
  // twice and ends up with its later number.
  for (const std::string& name : idsOrPaths) targets.push_back(&doc.object(name));
  int position = 0;
  for (Json* target : targets) target->set("name", Json::string(stem + std::to_string(++position)));
  return position;
}

namespace {

// Shown for --help and after wrong arguments. The commands and their argument counts are spelled
// out again in run(), so a new command needs both.
const char* const kUsage =
    "usage: scenetool COMMAND FILE [ARGUMENTS] [--out FILE]\n"
    "Changes a scene or template file in place (or writes the result to --out).\n"
    "  static FILE                     interactive objects that are not carryable items: static\n"
    "  dynamic FILE                    interactive objects that are not carryable items: not static\n"
    "  force-dynamic FILE              every interactive object, carryable items too: not static\n"
    "  set-static FILE true|false      every object: static or not\n"
    "  static-active FILE              every active object that is not static yet: static\n"
    "  clear-static FILE               every static object: not static\n"
    "  scale-lights FILE INTENSITY INDIRECT   multiply every light's intensity and bounce intensity\n"
    "  reset-layers FILE               every object on the \"Default\" layer\n"
    "  rename-children FILE OBJECT STEM   OBJECT's children become STEM_1, STEM_2, ...\n"
    "  number FILE STEM OBJECT...      the objects become STEM1, STEM2, ... in the order given\n"
    "  make-examinable FILE OBJECT... [--settings FILE]   each OBJECT moves under a new examinable\n"
    "                                  holder Observable_N (N goes on from the last run, kept in\n"
    "                                  the settings file, scenetool.settings.json by default)\n"
    "  reset-examinable-count [--settings FILE]   the next holder is Observable_1 again\n"
    "  colliders FILE                  lists every collider: path, type, active or not\n"
    "  sweep-colliders FILE            removes every collider of an active object\n"
    "  level LEVEL [--map PNG]         compiles content/levels/NAME.json (and its parts) into\n"
    "                                  content/scenes/NAME.json (or --out) and docs/maps/NAME.png\n"
    "OBJECT is an object's id or its path of names (\"Canvas/Panel\").\n"
    "Objects built from a template count with the template's components; the template's inner\n"
    "objects are changed in the template file.\n";

// Accepts the text only if the number uses all of it: "1.5" passes, "1.5x" and an empty string do
// not.
bool parseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

}  // namespace

// Returns 0 on success, 1 when the work itself fails and 2 when the command line is wrong.
int run(const std::vector<std::string>& argsIn, std::ostream& out, std::ostream& err) {
  std::vector<std::string> args;
  std::string outPath, mapPath, settingsPath = kSettingsFile;
  // Options are taken out first, so they may stand anywhere on the line. A repeated option keeps
  // its last value, and --help ends the run as soon as it is reached.
  for (std::size_t i = 0; i < argsIn.size(); ++i) {
    if (argsIn[i] == "--settings") {
      if (i + 1 >= argsIn.size()) {
        err << "--settings needs a file\n";
        return 2;
      }
      settingsPath = argsIn[++i];
    } else if (argsIn[i] == "--map") {
      if (i + 1 >= argsIn.size()) {
        err << "--map needs a file\n";
        return 2;
      }
      mapPath = argsIn[++i];
    } else if (argsIn[i] == "--out") {
      if (i + 1 >= argsIn.size()) {
        err << "--out needs a file\n";
        return 2;
      }
      outPath = argsIn[++i];
    } else if (argsIn[i] == "--help" || argsIn[i] == "-h") {
      out << kUsage;
      return 0;
    } else {
      args.push_back(argsIn[i]);
    }
  }
  // Handled ahead of the count check below because it is the one command that takes no FILE.
  if (args.size() == 1 && args[0] == "reset-examinable-count") {
    try {
      Creador::LimpiarCuenta(settingsPath);
    } catch (const std::exception& e) {
      err << "scenetool: " << e.what() << "\n";
      return 1;
    }
    out << "reset-examinable-count: numbering starts at 1 (" << settingsPath << ")\n";
    return 0;
  }
  if (args.size() < 2) {
    err << kUsage;
    return 2;
  }
  const std::string& command = args[0];
  const std::string& file = args[1];
  // Needs the check above: with fewer than two arguments the start of this range would lie past
  // the end.
  const std::vector<std::string> rest(args.begin() + 2, args.end());
  auto wrongArguments = [&] {
    err << command << ": wrong arguments\n" << kUsage;
    return 2;
  };

  try {
    // Comes before the document is loaded, since FILE is a level description here and would be
    // refused as a scene.
    if (command == "level") {
      if (!rest.empty()) return wrongArguments();
      const CompiledLevel level = compileLevel(file);
      const std::string scenePath = outPath.empty() ? levelScenePath(file, level.plan.scene) : outPath;
      if (mapPath.empty()) mapPath = levelMapPath(file, level.plan.scene);
      // The compiled scene is written out as text and parsed again, so it passes the same check as
      // any scene file and is saved through the same temporary file.
      SceneDocument::fromText(level.scene.write(), scenePath).save(scenePath);
      // The map's folder is created when missing. The scene's folder must already exist, or the
      // save above has failed by now.
      std::filesystem::create_directories(std::filesystem::path(mapPath).parent_path());
      writeLevelMap(level.plan, mapPath);
      out << "level: " << level.plan.scene << " written to " << scenePath << " and " << mapPath << "\n";
      return 0;
    }
    SceneDocument doc = SceneDocument::load(file);
    // Only lists, and returns before the save, so the file is not written.
    if (command == "colliders" && rest.empty()) {
      for (const encontrar::Collider& c : encontrar::Encontrar(doc))
        out << c.path << "\t" << c.type << "\t" << (c.activo ? "active" : "inactive") << "\n";
      return 0;
    }
    int changed = 0;
    std::string what = "objects";
    // Each branch tests the name together with the number of arguments, so a known command with
    // too few or too many falls through to the usage message.
    if (command == "static" && rest.empty()) {
      changed = markInteractive(doc, true);
    } else if (command == "dynamic" && rest.empty()) {
      changed = markInteractive(doc, false);
    } else if (command == "force-dynamic" && rest.empty()) {
      changed = forceInteractiveDynamic(doc);
    } else if (command == "set-static" && rest.size() == 1 && (rest[0] == "true" || rest[0] == "false")) {
      changed = setAllStatic(doc, rest[0] == "true");
    } else if (command == "static-active" && rest.empty()) {
      changed = markActiveStatic(doc);
    } else if (command == "clear-static" && rest.empty()) {
      changed = clearStatic(doc);
    } else if (command == "scale-lights" && rest.size() == 2) {
      double intensity = 0, indirect = 0;
      // Both numbers are checked before any light is touched.
      if (!parseNumber(rest[0], intensity) || !parseNumber(rest[1], indirect)) return wrongArguments();
      changed = scaleLights(doc, intensity, indirect);
      what = "lights";
    } else if (command == "reset-layers" && rest.empty()) {
      changed = resetLayers(doc);
    } else if (command == "rename-children" && rest.size() == 2) {
      changed = renameChildren(doc, rest[0], rest[1]);
    } else if (command == "make-examinable" && !rest.empty()) {
      changed = static_cast<int>(Creador::CrearObjetosObservables(doc, rest, settingsPath).size());
    } else if (command == "sweep-colliders" && rest.empty()) {
      changed = encontrar::Limpiar(doc);
      what = "colliders";
    } else if (command == "number" && !rest.empty()) {
      changed = numberObjects(doc, rest[0], std::vector<std::string>(rest.begin() + 1, rest.end()));
    } else {
      return wrongArguments();
    }
    // Reached only when the edit finished without an exception, so a failed edit leaves the scene
    // file as it was. The file is written even when nothing changed.
    doc.save(outPath.empty() ? file : outPath);
    out << command << ": " << changed << " " << what << " changed in " << (outPath.empty() ? file : outPath) << "\n";
    return 0;
  } catch (const std::exception& e) {
    err << "scenetool: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace scenetool
