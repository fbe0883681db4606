#pragma once
// Authoring commands over scene and template files: mark objects static or dynamic, scale lights,
// put objects back on the default layer and number object names. Each command changes the file's
// JSON and leaves everything it does not touch as it was.
//
// Objects built from a template ("template" key) count with the template root's components as well
// as their own, and with its "static" and "active" marks where their entry does not give its own;
// they are changed through the keys of their own entry; the template's inner objects
// belong to the template file and are changed there.
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/scenetool/Json.h"

namespace scenetool {

class SceneDocument {
 public:
  // Throws JsonError (unreadable or not a scene: no "objects" array and no "object").
  static SceneDocument load(const std::string& path);
  static SceneDocument fromText(const std::string& text, const std::string& nameForErrors);
  void save(const std::string& path) const;
  std::string text() const { return root_.write(); }
  // The array that holds `node` (the file's "objects", or its parent's "children"); null for the
  // single root of a template file or a node not in the file.
  Json* containerOf(const Json* node);

  struct Entry {
    Json* node;
    std::string path;  // names from the root, '/'-separated
    bool activeInHierarchy;
  };
  // Every object entry of the file, each before its children.
  std::vector<Entry> objects();
  // An object by its "id", or by its path of names. Throws JsonError when there is none.
  Json& object(const std::string& idOrPath);

  // A mark ("static", "active") as the built object has it: its own entry's, else its template
  // root's (through nested templates), else `fallback`.
  bool flagOf(const Json& node, const char* key, bool fallback) const;

  // Class names on an object: its template root's (through nested templates) and its own.
  std::vector<std::string> componentTypes(const Json& node) const;

 private:
  Json root_;
  std::string name_;
};

// Marks every interactive object that is not a carryable item static (or not static).
int markInteractive(SceneDocument& doc, bool isStatic);
// Marks every interactive object, carryable items too, not static.
int forceInteractiveDynamic(SceneDocument& doc);
// Sets the static mark of every object.
int setAllStatic(SceneDocument& doc, bool isStatic);
// Marks static every object that is active in the hierarchy and not yet static.
int markActiveStatic(SceneDocument& doc);
// Clears the static mark of every static object.
int clearStatic(SceneDocument& doc);
// Multiplies every light's intensity and indirect (bounce) intensity.
int scaleLights(SceneDocument& doc, double intensityFactor, double indirectFactor);
// Puts every object on the default layer.
int resetLayers(SceneDocument& doc);
// Renames the children of an object, in order, to stem, separator and the position counted from 1.
int renameChildren(SceneDocument& doc, const std::string& idOrPath, const std::string& stem);
// Renames the given objects, in order, to stem followed by the position counted from 1.
int numberObjects(SceneDocument& doc, const std::string& stem, const std::vector<std::string>& idsOrPaths);

inline const std::string kDefaultLayer = "Default";
inline const std::string kRenameSeparator = "_";
// Where make-examinable keeps its running number unless --settings names another file.
inline const std::string kSettingsFile = "scenetool.settings.json";

// The command line: scenetool COMMAND FILE [ARGUMENTS] [--out FILE]. Returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace scenetool
