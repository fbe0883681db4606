// Building scene objects from content files (scenes and templates) and cloning live objects.
#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// "door" and "door.json" give the same path.
std::string templatePath(const std::string& key) {
  std::string rel = key;
  if (!rel.ends_with(".json")) rel += ".json";
  return Assets::path(rel);
}

// The variable exists for its initializer, which registers the loader during static
// initialization. The Template takes the document together with the node, because the node is read
// again for each instance.
const bool templateLoaderRegistered = [] {
  Assets::registerLoader<Template>([](const std::string& key) {
    DataDocument doc = DataDocument::load(templatePath(key));
    DataNode root = doc.root()["object"];
    if (!root.isObject()) throw ContentError(doc.path() + ": a template file holds one \"object\"");
    return std::make_shared<Template>(std::move(doc), root);
  });
  return true;
}();
}  // namespace

// Reads one file's objects. Object references may point forward, so they are collected while the
// objects are built and resolved at the end, before anything wakes. References by id resolve against
// the ids of the file that writes them; references by scene path ({"path": "Sala/Puerta"}) wait until
// the whole scene is built and are resolved by the outermost builder against its root objects.
class SceneBuilder : public LoadContext {
 public:
  // A file with its templates may nest objects this deep and build this many objects: beyond that
  // it is refused, before the stack or the memory runs out (a few tiny templates that each hold
  // two of the last expand to billions).
  static constexpr int kMaxDepth = 128;
  // The counter is raised before the test, so object 100000 still builds and the next one is
  // refused.
  static constexpr std::size_t kMaxObjects = 100000;

  // A new builder is its own top_; buildObject redirects that for the builders of nested
  // templates.
  SceneBuilder(World& world, std::string file) : world_(world), file_(std::move(file)), top_(this) {}

  [[noreturn]] void fail(const std::string& problem) const override { failAt(here(), problem); }

  // A null reference is settled on the spot. Any other one waits, so `assign` must stay valid
  // until resolveAll or resolvePaths has run.
  void resolveObject(const DataNode& ref, std::function<void(SceneObject*)> assign) override {
    if (ref.isNull()) {
      assign(nullptr);
      return;
    }
    defer(ref, "", nullptr, std::move(assign), nullptr);
  }

  // The class name is checked here, while the location is still at hand, and assign() relies on
  // it: it dereferences the result of Registry::find without testing it again.
  void resolveComponent(const DataNode& ref, const std::type_info& type,
                        std::function<void(Component*)> assign) override {
    if (ref.isNull()) {
      assign(nullptr);
      return;
    }
    std::string component;
    if (ref.isObject() && ref.has("component")) {
      if (!ref["component"].isString()) fail("\"component\" must be a class name");
      component = ref["component"].asString();
      const ClassInfo* cls = Registry::find(component);
      if (!cls) fail("unknown component class \"" + excerpt(component) + "\"");
    }
    defer(ref, component, &type, nullptr, std::move(assign));
  }

  // Builds one object with everything below it, still outside the world. The location, depth and
  // path are put back only on success; a failure throws out of the whole load, so the builder is
  // not used afterwards.
  std::unique_ptr<SceneObject> buildObject(const DataNode& node, SceneObject* parent) {
    if (!node.isObject()) fail("an object must be a JSON object");
    // depth_ is 0 for a root, so 128 levels are allowed and the 129th is refused.
    if (depth_ >= kMaxDepth) fail("objects nest more than " + std::to_string(kMaxDepth) + " deep");
    if (++*objectCount_ > kMaxObjects)
      fail("more than " + std::to_string(kMaxObjects) + " objects, templates included");
    if (node.has("name") && !node["name"].isString()) fail("\"name\" must be a text, found " + node["name"].kindName());
    std::unique_ptr<SceneObject> obj;
    const std::string name = node["name"].isString() ? node["name"].asString() : std::string("Object");
    const std::string savedPath = objectPath_;
    objectPath_ = savedPath.empty() ? excerpt(name) : savedPath + "/" + excerpt(name);
    ++depth_;

    if (node.has("template")) {
      if (!node["template"].isString()) fail("\"template\" must be a template key");
      std::shared_ptr<Template> tmpl;
      try {
        // Load errors of the template are rethrown with the place of the instance in front, so the
        // message shows who asked for it.
        tmpl = Assets::load<Template>(node["template"].asString());
      } catch (const ContentError& e) {
        fail(e.what());
      }
      const std::string& templateFile = tmpl->document().path();
      // Compares files along the chain of open templates only. If A holds B and B holds A, the
      // builder of B has A in outerFiles_ and stops there; using one template twice side by side
      // is fine.
      if (templateFile == file_ || std::find(outerFiles_.begin(), outerFiles_.end(), templateFile) != outerFiles_.end())
        fail("the template \"" + excerpt(node["template"].asString()) + "\" contains itself");
      // A separate builder gives the template its own ids, so two instances in one scene do not
      // clash, and an id inside the template cannot be named from the outer file.
      SceneBuilder inner(world_, templateFile);
      // Handing on top_ rather than `this` makes builders at every nesting level leave their path
      // references with the outermost one.
      inner.top_ = top_;
      inner.outerFiles_ = outerFiles_;
      // `inner` gets a copy of the list, so the entry vanishes with it and sibling templates do
      // not see each other.
      inner.outerFiles_.push_back(file_);
      // The template's root is this object: it counts once, at this depth.
      inner.depth_ = depth_ - 1;
      // One counter for the whole load, so many small templates add up against the same limit.
      inner.objectCount_ = objectCount_;
      // inner.buildObject counts the same object again; without this step each instance would
      // count twice.
      --*objectCount_;
      obj = inner.buildObject(tmpl->root(), parent);
      // Must come before the instance's own keys: ids of the template resolve against the
      // template's objects only, and its component references find only components the template
      // itself brings.
      inner.resolveAll();
      if (node.has("name")) obj->setName(name);
    } else {
      if (node.has("overrides")) fail("\"overrides\" belong to a template instance");
      obj = world_.makeDetached(name);
    }
    obj->parent_ = parent;
    // For a template instance these keys land on top of the finished template: tag, layer and pose
    // replace its values, while components and children are appended to those it already has.
    readObjectKeys(node, *obj);
    // Last, so that a path in an override can also reach children the instance has just added.
    if (node.has("overrides")) applyOverrides(node["overrides"], *obj);
    objectPath_ = savedPath;
    --depth_;
    return obj;
  }

  // Unknown keys are refused, which turns a misspelled key into an error instead of a silently
  // ignored value.
  void readObjectKeys(const DataNode& node, SceneObject& obj) {
    static const std::vector<std::string> known = {"id",       "name",       "tag",      "layer",    "active",
                                                   "static",   "position",   "rotation", "scale",    "components",
                                                   "children", "template",   "overrides"};
    for (const auto& key : node.keys())
      if (std::find(known.begin(), known.end(), key) == known.end()) fail("unknown key \"" + excerpt(key) + "\"");
    if (node.has("id")) {
      if (!node["id"].isString()) fail("\"id\" must be a text");
      const std::string id = node["id"].asString();
      if (ids_.count(id)) fail("the id \"" + excerpt(id) + "\" is used twice");
      // Registered before the components and children are read, but the order does not matter to
      // references, since lookups wait for resolveAll.
      ids_[id] = &obj;
    }
    if (node.has("tag")) obj.setTag(text(node["tag"], "tag"));
    if (node.has("layer")) {
      const DataNode l = node["layer"];
      // The range is tested on the double before asInt is called, so a huge number is refused
      // rather than narrowed. 31 passes, 32 does not.
      if (l.isInteger() && l.asDouble() >= 0 && l.asDouble() < 32) {
        obj.setLayer(l.asInt());
      } else if (l.isString() && Layers::nameToLayer(l.asString()) >= 0) {
        obj.setLayer(Layers::nameToLayer(l.asString()));
      } else {
        fail("\"layer\" must be 0 to 31 or a name from layers.json, found " + l.dump());
      }
    }
    if (node.has("active")) obj.activeSelf_ = boolean(node["active"], "active");
    if (node.has("static")) obj.setStatic(boolean(node["static"], "static"));
    // field_ is set ahead of each read so that an error raised inside the codec names the key; it
    // is cleared afterwards, or later errors would blame "scale".
    field_ = "position";
    if (node.has("position")) FieldCodec<Vec3>::read(node["position"], obj.transform_.localPosition_, *this);
    field_ = "rotation";
    if (node.has("rotation")) FieldCodec<Quat>::read(node["rotation"], obj.transform_.localRotation_, *this);
    field_ = "scale";
    if (node.has("scale")) FieldCodec<Vec3>::read(node["scale"], obj.transform_.localScale_, *this);
    field_.clear();

    const DataNode comps = node["components"];
    if (comps.valid()) {
      if (!comps.isArray()) fail("\"components\" must be an array");
      for (std::size_t i = 0; i < comps.size(); ++i) buildComponent(comps[i], obj);
    }
    const DataNode children = node["children"];
    if (children.valid()) {
      if (!children.isArray()) fail("\"children\" must be an array");
      // The child gets its parent pointer while being built, but enters children_ only once it is
      // complete.
      for (std::size_t i = 0; i < children.size(); ++i) obj.children_.push_back(buildObject(children[i], &obj));
    }
  }

  // The component is owned by a local pointer until all its fields are read, so a bad field frees
  // it and the object never holds a half-read one. Its object_ is still unset while the codecs
  // run.
  void buildComponent(const DataNode& node, SceneObject& obj) {
    if (!node.isObject() || !node["type"].isString()) fail("each component needs a \"type\"");
    const std::string type = node["type"].asString();
    component_ = type;
    const ClassInfo* cls = Registry::find(type);
    if (!cls) fail("unknown component class");
    if (!cls->creatable()) fail("this class cannot be created from a scene file");
    for (const auto& key : node.keys())
      if (key != "type" && key != "enabled" && key != "fields") fail("unknown key \"" + excerpt(key) + "\"");
    std::unique_ptr<Component> c = cls->create();
    if (node.has("enabled")) c->enabled_ = boolean(node["enabled"], "enabled");
    readFields(node["fields"], *cls, *c);
    c->object_ = &obj;
    obj.components_.push_back(std::move(c));
    component_.clear();
  }

  // An instance's overrides: each names an object below the instance root by a path of child names
  // (the root without one), a component on it by class (and index among several), and sets its
  // fields and its enabled mark. They apply after the template's own values, so they win.
  void applyOverrides(const DataNode& list, SceneObject& root) {
    if (!list.isArray()) fail("\"overrides\" must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const DataNode o = list[i];
      // A non-empty override_ does two jobs: it appears in error messages, and it tells readFields
      // that the fields may have been read before.
      override_ = "override " + std::to_string(i);
      if (!o.isObject()) fail("an override is an object with \"component\"");
      for (const auto& key : o.keys())
        if (key != "path" && key != "component" && key != "index" && key != "fields" && key != "enabled")
          fail("unknown key \"" + excerpt(key) + "\"");
      SceneObject* target = &root;
      if (o.has("path")) {
        const std::string path = text(o["path"], "path");
        override_ = "override \"" + path + "\"";
        target = childAt(root, path);
      }
      if (!o["component"].isString()) fail("an override needs a \"component\" class name");
      const std::string className = o["component"].asString();
      component_ = className;
      const ClassInfo* cls = Registry::find(className);
      if (!cls) fail("unknown component class");
      int index = 0;
      if (o.has("index")) {
        if (!o["index"].isInteger() || o["index"].asInt() < 0) fail("\"index\" must be a whole number from 0");
        index = o["index"].asInt();
      }
      Component* found = nullptr;
      int seen = 0;
      for (const auto& c : target->components_)
        if (c->classInfo() && c->classInfo()->derivesFrom(*cls) && seen++ == index) {
          found = c.get();
          break;
        }
      if (!found)
        fail(seen == 0 ? "the object \"" + target->name() + "\" has no " + className
                       : "the object \"" + target->name() + "\" has only " + std::to_string(seen) + " " + className);
      if (o.has("enabled")) found->enabled_ = boolean(o["enabled"], "enabled");
      // Uses the class of the component found, not the one named, so an override that names a base
      // class can still set fields of the derived class.
      readFields(o["fields"], *found->classInfo(), *found);
      component_.clear();
    }
    override_.clear();
  }

  // Call it once all objects of this file exist. Errors use the place stored with each reference,
  // because the builder's current place has long moved on.
  void resolveAll() {
    for (auto& f : fixups_) {
      auto it = ids_.find(f.id);
      if (it == ids_.end()) failAt(f.where, "no object with id \"" + excerpt(f.id) + "\" in this file");
      assign(f, it->second, "object \"" + f.id + "\"");
    }
    fixups_.clear();
    objectPath_.clear();
    component_.clear();
    field_.clear();
  }

  // References by scene path, once every object of the load exists: the load's own roots first, then
  // (for objects added to a running world) the world's roots.
  void resolvePaths(const std::vector<SceneObject*>& roots, bool alsoWorld) {
    // `optional` excuses a missing object only. If the object is there but lacks the wanted
    // component, assign() still fails.
    for (auto& f : pathFixups_) {
      SceneObject* target = findPath(roots, f.id);
      if (!target && alsoWorld) {
        std::vector<SceneObject*> worldRoots;
        // Objects about to be destroyed are passed over, since a reference to one would soon be
        // empty.
        for (const auto& r : world_.roots())
          if (!r->destroyPending()) worldRoots.push_back(r.get());
        target = findPath(worldRoots, f.id);
      }
      if (!target && f.optional) {
        if (f.assignObject) f.assignObject(nullptr);
        else f.assignComponent(nullptr);
        continue;
      }
      if (!target) failAt(f.where, "no object at the scene path \"" + f.id + "\"");
      assign(f, target, "the object at \"" + f.id + "\"");
    }
    pathFixups_.clear();
  }

  // The order is fixed: build all roots, resolve ids, then resolve paths, which need the full list
  // of roots. The objects returned are not yet in the world; the caller owns them.
  std::vector<std::unique_ptr<SceneObject>> buildFile(const DataNode& root, bool alsoWorld) {
    if (!root.isObject() || !root["objects"].isArray()) fail("a scene file holds an array \"objects\"");
    std::vector<std::unique_ptr<SceneObject>> roots;
    const DataNode objects = root["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) roots.push_back(buildObject(objects[i], nullptr));
    resolveAll();
    // The raw pointers stay valid although `roots` is returned, because only the owning pointers
    // move, not the objects.
    std::vector<SceneObject*> raw;
    for (const auto& r : roots) raw.push_back(r.get());
    resolvePaths(raw, alsoWorld);
    return roots;
  }

 private:
  struct Where {
    std::string file, object, override_, component, field;
  };
  // A reference waiting for its target. Exactly one of the two assign functions is set, and
  // assign() tells object from component references by it; `type` is null for object references.
  struct Fixup {
    std::string id;  // an id of the writing file, or a scene path
    std::string component;
    const std::type_info* type;
    std::function<void(SceneObject*)> assignObject;
    std::function<void(Component*)> assignComponent;
    Where where;
    const Component* owner;  // the component whose field is being read, and that field
    std::string ownerField;
    bool optional = false;  // a scene path that may be absent: the reference is then empty
  };
  // Returns copies, so a stored place does not change as building goes on.
  Where here() const { return {file_, objectPath_, override_, component_, field_}; }

  // Empty parts are left out. A bad field may read: scene.json: object "Sala/Puerta": component
  // IT_DoorAnim: field "onClick": unknown field.
  [[noreturn]] static void failAt(const Where& w, const std::string& problem) {
    std::string where = w.file;
    if (!w.object.empty()) where += ": object \"" + w.object + "\"";
    if (!w.override_.empty()) where += ": " + w.override_;
    if (!w.component.empty()) where += ": component " + w.component;
    if (!w.field.empty()) where += ": field \"" + w.field + "\"";
    throw ContentError(where + ": " + problem);
  }

  // Id references stay with this builder, as ids belong to one file; path references go to top_,
  // as only the whole load knows all roots.
  void defer(const DataNode& ref, const std::string& component, const std::type_info* type,
             std::function<void(SceneObject*)> assignObject, std::function<void(Component*)> assignComponent) {
    Fixup f{"", component, type, std::move(assignObject), std::move(assignComponent), here(), reading_, field_};
    if (ref.isObject() && ref.has("path")) {
      if (ref.has("ref")) fail("a reference names either \"ref\" or \"path\", not both");
      if (!ref["path"].isString() || ref["path"].asString().empty()) fail("\"path\" must be a path of object names");
      f.id = ref["path"].asString();
      if (ref.has("optional")) {
        if (!ref["optional"].isBool()) fail("\"optional\" must be true or false");
        f.optional = ref["optional"].asBool();
      }
      top_->pathFixups_.push_back(std::move(f));
      return;
    }
    f.id = referenceId(ref);
    fixups_.push_back(std::move(f));
  }

  // A field written again (by an override) replaces what its earlier reading left waiting: those
  // references would land in storage the new value has replaced.
  void dropPending(const Component& owner, const std::string& field) {
    auto stale = [&](const Fixup& f) { return f.owner == &owner && f.ownerField == field; };
    std::erase_if(fixups_, stale);
    // A template's id references are already resolved when the instance's overrides run, but its
    // path references still wait in top_. If an override rewrites onClick, their callbacks would
    // otherwise write into bindings that reading the new array has cleared.
    std::erase_if(top_->pathFixups_, stale);
  }

  // Missing fields are fine and keep the component's defaults, or the template's values when
  // called for an override.
  void readFields(const DataNode& fields, const ClassInfo& cls, Component& c) {
    if (!fields.valid()) return;
    if (!fields.isObject()) fail("\"fields\" must be an object");
    // Lets defer() record which component and field a reference came from, which dropPending later
    // matches.
    reading_ = &c;
    for (const auto& key : fields.keys()) {
      field_ = key;
      const FieldInfo* f = cls.field(key);
      if (!f) fail("unknown field");
      if (!override_.empty()) dropPending(c, key);
      try {
        f->read(c, fields[key], *this);
      } catch (const ContentError& e) {
        const std::string what = e.what();
        // A message that begins with this file's name already carries its place, as those from
        // fail() do, and passes unchanged. Others, say from a failed asset load, get the place
        // added.
        if (what.rfind(file_, 0) == 0) throw;
        fail(what);
      }
    }
    field_.clear();
    reading_ = nullptr;
  }

  // Takes the first match in component order. With a class name the search goes by that name and
  // the field's kind is checked afterwards; without one the field's kind itself is the search.
  void assign(Fixup& f, SceneObject* target, const std::string& described) const {
    if (f.assignObject) {
      f.assignObject(target);
      return;
    }
    Component* found = nullptr;
    for (const auto& c : target->components_) {
      const bool byName = !f.component.empty() && c->classInfo() && c->classInfo()->derivesFrom(*Registry::find(f.component));
      const bool byType = f.component.empty() && isA(*c, *f.type);
      if (byName || byType) {
        found = c.get();
        break;
      }
    }
    if (!found)
      failAt(f.where, described + " has no " +
                          (f.component.empty() ? std::string("component of the field's kind") : f.component));
    if (!isA(*found, *f.type)) failAt(f.where, f.component + " is not of the kind this field takes");
    f.assignComponent(found);
  }

  // For "a/b", `from` runs 0, 2, 4 and the loop ends past the length 3. Empty parts are skipped,
  // so "" gives the root and "a//b" equals "a/b". Among children of the same name the first wins.
  SceneObject* childAt(SceneObject& root, const std::string& path) const {
    SceneObject* current = &root;
    std::string reached = objectPath_;
    std::size_t from = 0;
    while (from <= path.size()) {
      const std::size_t slash = std::min(path.find('/', from), path.size());
      const std::string part = path.substr(from, slash - from);
      from = slash + 1;
      if (part.empty()) continue;
      SceneObject* next = nullptr;
      for (const auto& c : current->children_)
        if (c->name_ == part) {
          next = c.get();
          break;
        }
      if (!next) fail("no child \"" + part + "\" under \"" + reached + "\"");
      current = next;
      reached += "/" + part;
    }
    return current;
  }

  // "Sala/Puerta" is split at 4: the root must be called "Sala" and the rest is looked up below
  // it. If that fails, the search goes on, so a second root called "Sala" may still match.
  static SceneObject* findPath(const std::vector<SceneObject*>& roots, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* r : roots) {
      if (r->name() != first) continue;
      if (slash == std::string::npos) return r;
      if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
  }

  // A component is of a field's kind when its registered class derives from the field's class, or,
  // for unregistered classes, when the C++ types match exactly.
  static bool isA(const Component& c, const std::type_info& type) {
    if (type == typeid(Component)) return true;
    const ClassInfo* want = Registry::find(type);
    const ClassInfo* have = c.classInfo();
    if (want && have) return have->derivesFrom(*want);
    return typeid(c) == type;
  }

  // "#door" gives "door"; a bare "#" is refused because it names nothing.
  std::string referenceId(const DataNode& ref) {
    if (ref.isString()) {
      const std::string s = ref.asString();
      if (s.size() > 1 && s[0] == '#') return s.substr(1);
      fail("a reference is {\"ref\": \"id\"}, {\"path\": \"Root/Child\"} or \"#id\", found \"" + excerpt(s) + "\"");
    }
    if (ref.isObject() && ref["ref"].isString()) return ref["ref"].asString();
    fail("a reference is {\"ref\": \"id\"}, {\"path\": \"Root/Child\"}, \"#id\" or null, found " + ref.dump());
    return {};
  }

  std::string text(const DataNode& n, const char* key) {
    if (!n.isString()) fail(std::string("\"") + key + "\" must be a text");
    return n.asString();
  }
  bool boolean(const DataNode& n, const char* key) {
    if (!n.isBool()) fail(std::string("\"") + key + "\" must be true or false");
    return n.asBool();
  }

  World& world_;
  std::string file_;
  int depth_ = 0;  // objects open above the one being built, templates' included
  std::size_t ownCount_ = 0;
  // Points at the outermost builder's ownCount_, which outlives the nested builders because they
  // are locals inside its calls.
  std::size_t* objectCount_ = &ownCount_;  // shared with the builders of the templates inside
  SceneBuilder* top_;                    // the builder of the whole load, which resolves scene paths
  std::vector<std::string> outerFiles_;  // the files whose templates are being built into this one
  std::string objectPath_, override_, component_, field_;
  const Component* reading_ = nullptr;
  std::map<std::string, SceneObject*> ids_;
  std::vector<Fixup> fixups_;
  // Filled only in the outermost builder; nested ones write to top_->pathFixups_.
  std::vector<Fixup> pathFixups_;
};

// Passes false, so paths resolve within this file alone and cannot pick up objects of a running
// world.
std::vector<std::unique_ptr<SceneObject>> World::buildSceneFile(const std::string& path) {
  DataDocument doc = DataDocument::load(path);
  SceneBuilder builder(*this, path);
  return builder.buildFile(doc.root(), false);
}

// `name` stands in for the file: it heads the error messages and is what a template's path is
// compared with.
std::vector<SceneObject*> World::addObjectsFromText(const std::string& json, const std::string& name) {
  DataDocument doc = DataDocument::parse(json, name);
  SceneBuilder builder(*this, name);
  return adoptAll(builder.buildFile(doc.root(), true), nullptr);
}

std::vector<SceneObject*> World::addObjectsFromFile(const std::string& path) {
  DataDocument doc = DataDocument::load(path);
  SceneBuilder builder(*this, path);
  return adoptAll(builder.buildFile(doc.root(), true), nullptr);
}

// The new object counts as a root for its own paths even when it gets a parent; the world's roots
// are tried after it. References are resolved before adopt, so a failed one throws before the
// object joins the world.
SceneObject& World::instantiate(const Template& tmpl, SceneObject* parent) {
  SceneBuilder builder(*this, tmpl.document().path());
  auto obj = builder.buildObject(tmpl.root(), parent);
  builder.resolveAll();
  builder.resolvePaths({obj.get()}, true);
  return adopt(std::move(obj), parent);
}

SceneObject& World::instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation, SceneObject* parent) {
  SceneBuilder builder(*this, tmpl.document().path());
  auto obj = builder.buildObject(tmpl.root(), parent);
  builder.resolveAll();
  builder.resolvePaths({obj.get()}, true);
  // Placed before it joins the world, so that its creation calls already see the pose.
  SceneObject* raw = obj.get();
  raw->parent_ = parent;
  raw->transform_.setRotation(rotation);
  // Replaces the position and rotation the template's root wrote for itself; its scale stays.
  raw->transform_.setPosition(position);
  return adopt(std::move(obj), parent);
}

namespace {
class CloneMap : public CloneContext {
 public:
  std::map<const Object*, Object*> map;
  // Anything that was not copied maps to itself, so a clone keeps pointing at outside objects
  // while references within the tree go to the new copies.
  Object* remap(Object* original) const override {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
};
}  // namespace

// Works in two passes: copyTree makes all objects and components and fills the map, then the
// fields are copied. Copying fields during the first pass would leave references to objects
// further down the tree pointing at the originals.
SceneObject& World::cloneInto(const SceneObject& original, SceneObject* parent, const Vec3* position,
                             const Quat* rotation) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::function<std::unique_ptr<SceneObject>(const SceneObject&, SceneObject*)> copyTree =
      [&](const SceneObject& src, SceneObject* newParent) {
        auto dst = makeDetached(src.name_);
        dst->tag_ = src.tag_;
        dst->layer_ = src.layer_;
        dst->static_ = src.static_;
        dst->activeSelf_ = src.activeSelf_;
        dst->transform_.localPosition_ = src.transform_.localPosition_;
        dst->transform_.localRotation_ = src.transform_.localRotation_;
        dst->transform_.localScale_ = src.transform_.localScale_;
        dst->parent_ = newParent;
        // Objects and components both go into the map, since a field may refer to either.
        map.map[&src] = dst.get();
        // Whatever is still there is copied, also what is to be destroyed at the end of this frame.
        for (const auto& c : src.components_) {
          const ClassInfo* info = c->classInfo();
          // A component that cannot be created by its class is left out with a warning, and the
          // rest of the clone goes on. It enters neither map nor pairs, so the field pass can use
          // classInfo() without a test.
          if (!info || !info->creatable()) {
            log::warning("\"" + src.path() + "\": " + c->className() + " is not registered and is not copied");
            continue;
          }
          std::unique_ptr<Component> copy = info->create();
          copy->enabled_ = c->enabled_;
          copy->object_ = dst.get();
          map.map[c.get()] = copy.get();
          pairs.emplace_back(c.get(), copy.get());
          dst->components_.push_back(std::move(copy));
        }
        for (const auto& child : src.children_) dst->children_.push_back(copyTree(*child, dst.get()));
        return dst;
      };
  auto root = copyTree(original, parent);
  // Runs over the pairs of the whole tree, at a point where the map is complete.
  for (auto& [src, dst] : pairs)
    for (const FieldInfo* f : src->classInfo()->allFields()) f->copy(*src, *dst, map);
  // Posed before it joins the world, so that its creation calls already see the pose: where asked,
  // else the original's world pose.
  SceneObject* raw = root.get();
  const Vec3 p = position ? *position : original.transform_.position();
  const Quat q = rotation ? *rotation : original.transform_.rotation();
  // With the same parent and no position asked for, the copied local values already give the right
  // pose. Under another parent they would mean a different place, so the original's world position
  // and rotation are set again. The local scale is kept as copied.
  if (position || parent != original.parent_) {
    raw->transform_.setRotation(q);
    raw->transform_.setPosition(p);
  }
  return adopt(std::move(root), parent);
}

SceneObject& World::instantiate(const SceneObject& original, SceneObject* parent) {
  return cloneInto(original, parent, nullptr, nullptr);
}

// Position and rotation are passed together; cloneInto decides by `position` alone whether to pose
// the copy, so a rotation without a position could be ignored.
SceneObject& World::instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
  return cloneInto(original, parent, &position, &rotation);
}

}  // namespace engine
