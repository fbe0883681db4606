// The level compiler: a level description and its parts in, one scene file out. Geometry is built
// from the rooms (floors, ceilings, walls split around the openings, shared walls once), stairs and
// platforms; named places become empty objects that objects are put into; event bindings become
// fields or template overrides of the objects they start from.
#include "tools/scenetool/Level.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>

namespace scenetool {

// The static lives as long as the program, so callers may keep the reference. floorTag searches
// this list and quotes its names in its error message.
const std::vector<FloorKind>& floorKinds() {
  // Only these two tags count as floor for a dropped item's landing, so the floor kinds use them:
  // the player's footsteps template plays stone steps on "Suelo" and wooden ones on "Escalera".
  static const std::vector<FloorKind> kinds = {{"piedra", "Suelo"}, {"madera", "Escalera"}};
  return kinds;
}

namespace {

// Walls are centred on the edge line of a room, so 0.1 lies on each side of it. Floors and
// ceilings are made one whole thickness wider than the room to reach the outer faces.
constexpr double kWall = 0.2;  // wall, floor and ceiling thickness
// Tolerance for comparing coordinates. Edges computed in different ways, such as a centre plus
// half a width, may differ in the last bits and must still count as the same place.
constexpr double kEps = 1e-6;

// Binary mode hands the bytes to the parser unchanged, so error positions match the file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw JsonError(path + ": cannot open");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Four decimals keep the noise of the arithmetic out of the scene file. The last line turns
// negative zero into plain zero: -0.00001 rounds to -0, which would otherwise be written as "-0".
double rounded(double v) {
  double r = std::round(v * 10000.0) / 10000.0;
  return r == 0 ? 0.0 : r;
}
Json num(double v) { return Json::number(rounded(v)); }
Json vec(std::initializer_list<double> v) {
  Json a = Json::array();
  for (double d : v) a.items().push_back(num(d));
  return a;
}

// Reading one file's entries, with errors that name the file and the entry.
class Reader {
 public:
  // Only a reference to the root is kept, so the parsed tree must outlive the reader and must not
  // move meanwhile.
  Reader(std::string file, const Json& root) : file_(std::move(file)), root_(root) {}
  const std::string& file() const { return file_; }

  [[noreturn]] void fail(const std::string& where, const std::string& problem) const {
    throw JsonError(file_ + (where.empty() ? "" : ": " + where) + ": " + problem);
  }
  // A misspelled key is an error here; otherwise it would be ignored and a default would quietly
  // take its place. The check also refuses an entry that is not an object.
  void onlyKeys(const Json& entry, const std::string& where, std::initializer_list<const char*> keys) const {
    if (!entry.isObject()) fail(where, "must be an object");
    for (const auto& member : entry.members()) {
      const std::string& k = member.first;
      if (std::none_of(keys.begin(), keys.end(), [&](const char* x) { return k == x; }))
        fail(where, "unknown key \"" + k + "\"");
    }
  }
  // Null when the key is absent, which callers treat as an empty list.
  const Json* list(const char* key) const {
    const Json* l = root_.find(key);
    if (l && !l->isArray()) fail("", std::string("\"") + key + "\" must be an array");
    return l;
  }
  // The fallback stands in only for a missing key. A key that is present but empty or not a text
  // is refused even when it is optional.
  std::string text(const Json& e, const char* key, const std::string& where, const std::string& fallback = "",
                   bool required = false) const {
    const Json* v = e.find(key);
    if (!v) {
      if (required) fail(where, std::string("needs \"") + key + "\"");
      return fallback;
    }
    if (!v->isString() || v->asString().empty()) fail(where, std::string("\"") + key + "\" must be a text");
    return v->asString();
  }
  double number(const Json& e, const char* key, const std::string& where, double fallback,
                bool required = false) const {
    const Json* v = e.find(key);
    if (!v) {
      if (required) fail(where, std::string("needs \"") + key + "\"");
      return fallback;
    }
    if (!v->isNumber()) fail(where, std::string("\"") + key + "\" must be a number");
    return v->asNumber();
  }
  bool flag(const Json& e, const char* key, const std::string& where, bool fallback) const {
    const Json* v = e.find(key);
    if (!v) return fallback;
    if (!v->isBool()) fail(where, std::string("\"") + key + "\" must be true or false");
    return v->asBool();
  }
  // The count must match exactly, so callers may index the result up to n - 1 without a check of
  // their own.
  std::vector<double> numbers(const Json& e, const char* key, const std::string& where, std::size_t n,
                              bool required = true) const {
    const Json* v = e.find(key);
    if (!v) {
      if (required) fail(where, std::string("needs \"") + key + "\"");
      return {};
    }
    if (!v->isArray() || v->items().size() != n)
      fail(where, std::string("\"") + key + "\" must be " + std::to_string(n) + " numbers");
    std::vector<double> out;
    for (const Json& x : v->items()) {
      if (!x.isNumber()) fail(where, std::string("\"") + key + "\" must be " + std::to_string(n) + " numbers");
      out.push_back(x.asNumber());
    }
    return out;
  }

 private:
  std::string file_;
  const Json& root_;
};

// The scene being built: compiler-made objects with their children, and entries copied as written.
struct Node {
  Json self = Json::object();
  // Held by pointer so that a node keeps its address while these lists grow or its owner moves.
  // places_ and raw_ rely on that.
  std::vector<std::unique_ptr<Node>> kids;
  std::vector<Json> entries;  // objects placed here, as the level wrote them
  // Empty for an object written without a name, which therefore cannot be reached by a path in
  // find.
  std::string name() const {
    const Json* n = self.find("name");
    return n && n->isString() ? n->asString() : "";
  }
};

std::unique_ptr<Node> makeNode(const std::string& name) {
  auto n = std::make_unique<Node>();
  n->self.set("name", Json::string(name));
  return n;
}

// A yaw that rounds to zero is left out instead of being written as a zero rotation. The middle of
// the three angles is the yaw, in degrees.
void setPose(Json& o, double x, double y, double z, double yaw = 0) {
  o.set("position", vec({x, y, z}));
  if (std::abs(rounded(yaw)) > 0) o.set("rotation", vec({0, yaw, 0}));
}

// "fields" is left out when there is nothing to put in it. componentOf adds it later if an
// override or an event needs it.
Json component(const std::string& type, Json fields = Json()) {
  Json c = Json::object();
  c.set("type", Json::string(type));
  if (fields.isObject() && !fields.members().empty()) c.set("fields", std::move(fields));
  return c;
}

// A static box: collider and renderer.
std::unique_ptr<Node> box(const std::string& name, const std::string& tag, const std::string& layer, double cx,
                          double cy, double cz, double sx, double sy, double sz, const std::string& material,
                          double pitch = 0, double yaw = 0) {
  auto n = makeNode(name);
  if (!tag.empty()) n->self.set("tag", Json::string(tag));
  n->self.set("layer", Json::string(layer));
  n->self.set("static", Json::boolean(true));
  // The position is the middle of the box, so callers shift by half a size when they know a face
  // instead, as with the top of a floor.
  n->self.set("position", vec({cx, cy, cz}));
  if (std::abs(rounded(pitch)) > 0 || std::abs(rounded(yaw)) > 0) n->self.set("rotation", vec({pitch, yaw, 0}));
  // The size is carried by the scale alone; neither the collider nor the renderer below is given
  // one.
  n->self.set("scale", vec({sx, sy, sz}));
  Json comps = Json::array();
  comps.items().push_back(component("BoxCollider"));
  Json f = Json::object();
  f.set("mesh", Json::string("primitive:box"));
  Json mats = Json::array();
  mats.items().push_back(Json::string(material));
  f.set("materials", std::move(mats));
  comps.items().push_back(component("MeshRenderer", std::move(f)));
  n->self.set("components", std::move(comps));
  return n;
}

// Joins the two kinds of children into one list, compiler-made nodes first and then the level's
// own entries. A node with neither gets no "children" from here.
Json toJson(const Node& n) {
  Json o = n.self;
  if (!n.kids.empty() || !n.entries.empty()) {
    Json children = Json::array();
    for (const auto& k : n.kids) children.items().push_back(toJson(*k));
    for (const auto& e : n.entries) children.items().push_back(e);
    o.set("children", std::move(children));
  }
  return o;
}

// Empty pieces are skipped, so "/Sala//Mesa/" gives Sala and Mesa, and an empty path gives an
// empty list. For the last piece find returns npos, which min turns into the text's length.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t slash = std::min(path.find('/', from), path.size());
    if (slash > from) parts.push_back(path.substr(from, slash - from));
    from = slash + 1;
  }
  return parts;
}

// The axis is the direction the wall runs in, not the one it faces: a wall along x lies at a
// constant z. The larger z is norte and the larger x is este.
const char* sideName(char axis, bool high) {
  if (axis == 'x') return high ? "norte" : "sur";
  return high ? "este" : "oeste";
}

// Holds the state of a single run. Nothing is cleared between runs, so compileLevel makes a new
// one for each level. Reading fills the plan, the tree is built from the plan, and the level's
// objects, overrides and events are then worked into that tree.
class Compiler {
 public:
  CompiledLevel run(const std::string& path) {
    CompiledLevel out;
    // plan_ points into the result being built, so the other methods may be used only while run is
    // active.
    plan_ = &out.plan;
    plan_->file = path;
    const Json main = Json::parse(readFile(path), path);
    if (!main.isObject()) throw JsonError(path + ": a level is a JSON object");
    Reader r(fileName(path), main);
    r.onlyKeys(main, "",
               {"scene", "parts", "environment", "rooms", "openings", "stairs", "ramps", "platforms", "props", "lights",
                "spots", "patrol", "respawn", "player", "revival", "objects", "overrides", "events"});
    plan_->scene = r.text(main, "scene", "", std::filesystem::path(path).stem().string());
    // Rooms must be known before any place is read, because each spot, patrol or respawn point
    // names its room. Parts cannot add geometry; their key list below refuses it.
    readGeometry(r);
    readPlaces(r, main);
    // The part trees are all loaded before the first reader is made from them. Each reader refers
    // to an element of this vector, and growing it later would move those elements away.
    std::vector<Json> partRoots;
    if (const Json* parts = r.list("parts")) {
      for (const Json& p : parts->items()) {
        if (!p.isString()) r.fail("parts", "each part is a file name beside the level");
        const std::string partPath = (std::filesystem::path(path).parent_path() / p.asString()).string();
        plan_->parts.push_back(p.asString());
        partRoots.push_back(Json::parse(readFile(partPath), partPath));
      }
    }
    std::vector<Reader> partReaders;
    for (std::size_t i = 0; i < partRoots.size(); ++i) {
      partReaders.emplace_back(plan_->parts[i], partRoots[i]);
      const Reader& pr = partReaders.back();
      pr.onlyKeys(partRoots[i], "", {"spots", "patrol", "respawn", "objects", "overrides", "events"});
      readPlaces(pr, partRoots[i]);
    }
    // Needs the rooms and openings complete, and must come before buildTree, which turns the
    // resulting walls into boxes.
    computeWalls();
    buildTree(r, main);
    // The objects of the level and of its parts are placed before any override is applied, so an
    // override in one file can address an object written in another.
    placeObjects(r);
    for (std::size_t i = 0; i < partRoots.size(); ++i) placeObjects(partReaders[i]);
    applyOverrides(r);
    for (std::size_t i = 0; i < partRoots.size(); ++i) applyOverrides(partReaders[i]);
    // Events come after the overrides: an override replaces a field whole, so it would wipe out
    // bindings already added to that field.
    bindEvents(r);
    for (std::size_t i = 0; i < partRoots.size(); ++i) bindEvents(partReaders[i]);

    // Converted last, because overrides and events still change nodes and entries through pointers
    // up to this point.
    Json objects = Json::array();
    for (const auto& n : roots_) objects.items().push_back(toJson(*n));
    out.scene = Json::object();
    out.scene.set("objects", std::move(objects));
    return out;
  }

 private:
  static std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

  // ------------------------------------------------------------------ reading
  std::string floorTag(const Reader& r, const std::string& kind, const std::string& where) const {
    for (const auto& k : floorKinds())
      if (kind == k.name) return k.tag;
    std::string known;
    for (const auto& k : floorKinds()) known += std::string(known.empty() ? "" : ", ") + k.name;
    r.fail(where, "unknown floor kind \"" + kind + "\" (known: " + known + ")");
  }

  // Null when there is no such room. The pointer leads into the plan's list, which no longer grows
  // once the rooms have been read.
  const LevelRoom* room(const std::string& name) const {
    for (const auto& rm : plan_->rooms)
      if (rm.name == name) return &rm;
    return nullptr;
  }
  const LevelRoom& roomOf(const Reader& r, const Json& e, const std::string& where) const {
    const std::string name = r.text(e, "room", where, "", true);
    const LevelRoom* rm = room(name);
    if (!rm) r.fail(where, "no room \"" + name + "\" in " + fileName(plan_->file));
    return *rm;
  }

  // Rooms, openings, spots, patrol and respawn points share one set of names across files, because
  // "at" finds them by name alone. A failed emplace leaves the first entry in place, so the
  // message can name the file that used the name first.
  void claim(const Reader& r, const std::string& name, const std::string& where) {
    auto [it, fresh] = names_.emplace(name, r.file());
    if (!fresh) r.fail(where, "the name \"" + name + "\" is already used in " + it->second);
  }

  // Rooms are read first because openings, stairs, platforms, props and lights refer to them by
  // name. Each entry is checked in full before it joins the plan.
  void readGeometry(const Reader& r) {
    if (const Json* rooms = r.list("rooms")) {
      for (const Json& e : rooms->items()) {
        LevelRoom rm;
        // The name is read before the key check so that later messages can quote it. An entry that
        // is not an object has no members and is refused here for lacking one.
        rm.name = r.text(e, "name", "a room", "", true);
        const std::string where = "room \"" + rm.name + "\"";
        r.onlyKeys(e, where,
                   {"name", "area", "rect", "floor", "height", "floorKind", "floorMaterial", "wallMaterial",
                    "ceilingMaterial", "ceiling"});
        claim(r, rm.name, where);
        rm.file = r.file();
        rm.area = r.text(e, "area", where, "", true);
        const auto rect = r.numbers(e, "rect", where, 4);
        // The two corners may come in either order: [6, 4, 2, 0] gives x from 2 to 6 and z from 0
        // to 4. Later steps rely on x0 < x1 and z0 < z1.
        rm.x0 = std::min(rect[0], rect[2]);
        rm.x1 = std::max(rect[0], rect[2]);
        rm.z0 = std::min(rect[1], rect[3]);
        rm.z1 = std::max(rect[1], rect[3]);
        if (rm.x1 - rm.x0 < 0.5 || rm.z1 - rm.z0 < 0.5) r.fail(where, "\"rect\" is too small");
        rm.floor = r.number(e, "floor", where, 0);
        rm.height = r.number(e, "height", where, 3);
        if (rm.height < 1) r.fail(where, "\"height\" must be at least 1");
        rm.floorKind = r.text(e, "floorKind", where, "piedra");
        // Called for its check only. An unknown kind is refused here, with the room named, so the
        // later calls that pass no place have a valid kind.
        floorTag(r, rm.floorKind, where);
        rm.floorMaterial = r.text(e, "floorMaterial", where, "", true);
        rm.wallMaterial = r.text(e, "wallMaterial", where, "", true);
        rm.ceilingMaterial = r.text(e, "ceilingMaterial", where, rm.wallMaterial);
        rm.ceiling = r.flag(e, "ceiling", where, true);
        plan_->rooms.push_back(rm);
      }
    }
    if (plan_->rooms.empty()) r.fail("", "a level needs at least one room in \"rooms\"");
    if (const Json* openings = r.list("openings")) {
      for (const Json& e : openings->items()) {
        LevelOpening o;
        o.file = r.file();
        o.name = r.text(e, "name", "an opening", "", true);
        const std::string where = "opening \"" + o.name + "\"";
        r.onlyKeys(e, where, {"name", "between", "room", "side", "at", "width", "height", "door", "reachable"});
        o.door = r.flag(e, "door", where, false);
        o.reachable = r.flag(e, "reachable", where, true);
        claim(r, o.name, where);
        o.width = r.number(e, "width", where, 1.4);
        o.height = r.number(e, "height", where, 2.2);
        const auto at = r.numbers(e, "at", where, 2);
        // An opening is given either by the two rooms it joins or by one room and a side. Both
        // ways fill in axis, line, along, yaw and bottom.
        if (const Json* between = e.find("between")) {
          if (!between->isArray() || between->items().size() != 2 || !between->items()[0].isString() ||
              !between->items()[1].isString())
            r.fail(where, "\"between\" names two rooms");
          o.roomA = between->items()[0].asString();
          o.roomB = between->items()[1].asString();
          const LevelRoom* a = room(o.roomA);
          const LevelRoom* b = room(o.roomB);
          if (!a) r.fail(where, "no room \"" + o.roomA + "\"");
          if (!b) r.fail(where, "no room \"" + o.roomB + "\"");
          if (!sharedSide(*a, *b, at, o))
            r.fail(where, "rooms \"" + o.roomA + "\" and \"" + o.roomB + "\" share no wall at the point");
          // The opening starts at the higher of the two floors. With floors at 0 and 0.5 it starts
          // at 0.5, and computeWalls closes the part from 0 to 0.5 beneath it.
          o.bottom = std::max(a->floor, b->floor);
        } else {
          const LevelRoom& a = roomOf(r, e, where);
          o.roomA = a.name;
          const std::string side = r.text(e, "side", where, "", true);
          if (side == "sur" || side == "norte") {
            o.axis = 'x';
            o.line = side == "sur" ? a.z0 : a.z1;
            o.along = at[0];
            // The yaw points out of the room: 0 is towards larger z, 90 towards larger x, 180 and
            // 270 the opposite ways.
            o.yaw = side == "sur" ? 180 : 0;
            // The point may be up to 0.3 off the wall. The opening itself is put exactly on the
            // line, so a roughly given point is enough.
            if (std::abs(at[1] - o.line) > 0.3) r.fail(where, "\"at\" is not on the " + side + " side");
          } else if (side == "oeste" || side == "este") {
            o.axis = 'z';
            o.line = side == "oeste" ? a.x0 : a.x1;
            o.along = at[1];
            o.yaw = side == "oeste" ? 270 : 90;
            if (std::abs(at[0] - o.line) > 0.3) r.fail(where, "\"at\" is not on the " + side + " side");
          } else {
            r.fail(where, "\"side\" is norte, sur, este or oeste");
          }
          const double lo = o.axis == 'x' ? a.x0 : a.z0, hi = o.axis == 'x' ? a.x1 : a.z1;
          // The whole width must lie within the side. On a side from 0 to 4, a width of 1.4 allows
          // a centre from 0.7 to 3.3.
          if (o.along - o.width / 2 < lo - kEps || o.along + o.width / 2 > hi + kEps)
            r.fail(where, "the opening does not fit in the side");
          o.bottom = a.floor;
        }
        if (o.width < 0.3 || o.height < 0.3) r.fail(where, "\"width\" and \"height\" must be at least 0.3");
        plan_->openings.push_back(o);
      }
    }
    // Stairs (the stair tag and layer for wooden ones) and ramps (plain floor): one sloped surface each.
    for (const bool ramp : {false, true}) {
      // Both lists take the same keys and go into plan_->stairs, where the ramp flag keeps them
      // apart.
      const Json* list = r.list(ramp ? "ramps" : "stairs");
      if (!list) continue;
      for (const Json& e : list->items()) {
        LevelStair s;
        s.file = r.file();
        s.ramp = ramp;
        s.name = r.text(e, "name", ramp ? "a ramp" : "a stair", "", true);
        const std::string where = std::string(ramp ? "ramp" : "stair") + " \"" + s.name + "\"";
        r.onlyKeys(e, where, {"name", "room", "from", "to", "width", "floorKind", "material"});
        s.room = roomOf(r, e, where).name;
        const auto from = r.numbers(e, "from", where, 3), to = r.numbers(e, "to", where, 3);
        std::copy(from.begin(), from.end(), s.from);
        std::copy(to.begin(), to.end(), s.to);
        // The horizontal length only. The minimum checked next also keeps the later division by
        // the slope length away from zero.
        const double run = std::hypot(s.to[0] - s.from[0], s.to[2] - s.from[2]);
        if (run < 0.5) r.fail(where, "\"from\" and \"to\" must be apart");
        // The rise is taken without its sign, so the limit is the same whether the entry runs up
        // or down. A rise of 2 over 3 is about 34 degrees and passes; 3 over 3 is 45 and is
        // refused.
        if (std::abs(std::atan2(std::abs(s.to[1] - s.from[1]), run)) * 180 / std::numbers::pi > 40)
          r.fail(where, "steeper than 40 degrees: the player climbs at most 45");
        s.width = r.number(e, "width", where, 2);
        // The default kind differs: ramps are stone and stairs are wood. An explicit kind changes
        // the floor tag but not the layer, which stairNode picks by the ramp flag.
        s.floorKind = r.text(e, "floorKind", where, ramp ? "piedra" : "madera");
        floorTag(r, s.floorKind, where);
        s.material = r.text(e, "material", where, "", true);
        plan_->stairs.push_back(s);
      }
    }
    if (const Json* platforms = r.list("platforms")) {
      for (const Json& e : platforms->items()) {
        LevelPlatform p;
        p.file = r.file();
        p.name = r.text(e, "name", "a platform", "", true);
        const std::string where = "platform \"" + p.name + "\"";
        r.onlyKeys(e, where, {"name", "room", "rect", "top", "floorKind", "material"});
        p.room = roomOf(r, e, where).name;
        const auto rect = r.numbers(e, "rect", where, 4);
        p.x0 = std::min(rect[0], rect[2]);
        p.x1 = std::max(rect[0], rect[2]);
        p.z0 = std::min(rect[1], rect[3]);
        p.z1 = std::max(rect[1], rect[3]);
        p.top = r.number(e, "top", where, 0, true);
        p.floorKind = r.text(e, "floorKind", where, "piedra");
        floorTag(r, p.floorKind, where);
        p.material = r.text(e, "material", where, "", true);
        plan_->platforms.push_back(p);
      }
    }
    if (const Json* props = r.list("props")) {
      for (const Json& e : props->items()) {
        LevelProp p;
        p.file = r.file();
        p.name = r.text(e, "name", "a prop", "", true);
        const std::string where = "prop \"" + p.name + "\"";
        r.onlyKeys(e, where, {"name", "room", "position", "size", "yaw", "material"});
        p.room = roomOf(r, e, where).name;
        const auto pos = r.numbers(e, "position", where, 3), size = r.numbers(e, "size", where, 3);
        p.x = pos[0];
        p.y = pos[1];
        p.z = pos[2];
        p.w = size[0];
        p.h = size[1];
        p.d = size[2];
        if (p.w <= 0 || p.h <= 0 || p.d <= 0) r.fail(where, "\"size\" must be positive");
        p.yaw = r.number(e, "yaw", where, 0);
        p.material = r.text(e, "material", where, "", true);
        plan_->props.push_back(p);
      }
    }
    if (const Json* lights = r.list("lights")) {
      for (const Json& e : lights->items()) {
        LevelLight l;
        l.file = r.file();
        l.name = r.text(e, "name", "a light", "", true);
        const std::string where = "light \"" + l.name + "\"";
        r.onlyKeys(e, where, {"name", "room", "position", "color", "intensity", "range", "active"});
        l.room = roomOf(r, e, where).name;
        const auto p = r.numbers(e, "position", where, 3);
        l.x = p[0];
        l.y = p[1];
        l.z = p[2];
        // Filled in step with plan_->lights, so the same index gives a light and its entry. The
        // pointers lead into the level's parsed tree, which run keeps alive.
        lightEntries_.push_back(&e);
        plan_->lights.push_back(l);
      }
    }
  }

  // The side two rooms share through `at`, if any.
  static bool sharedSide(const LevelRoom& a, const LevelRoom& b, const std::vector<double>& at, LevelOpening& o) {
    // The opening must fit in the stretch both rooms have in common. With sides 0 to 4 and 2 to 6
    // that is 2 to 4: a width of 1.4 at 3 covers 2.3 to 3.7 and fits, while at 2.5 it starts at
    // 1.8 and does not.
    auto overlap = [&](double lo1, double hi1, double lo2, double hi2, double p) {
      const double lo = std::max(lo1, lo2), hi = std::min(hi1, hi2);
      return p - o.width / 2 >= lo - kEps && p + o.width / 2 <= hi + kEps;
    };
    struct Side {
      char axis;
      double line;
      bool high;
    };
    for (const Side s :
         {Side{'x', a.z1, true}, Side{'x', a.z0, false}, Side{'z', a.x1, true}, Side{'z', a.x0, false}}) {
      // Rooms touch on opposite sides, so the high side of the first is compared with the low side
      // of the second and the other way round.
      const double other = s.axis == 'x' ? (s.high ? b.z0 : b.z1) : (s.high ? b.x0 : b.x1);
      if (std::abs(other - s.line) > kEps) continue;
      // "at" holds x and z. p is the coordinate along the wall and q the one across it, which
      // decides whether the point is near this line.
      const double p = s.axis == 'x' ? at[0] : at[1];
      const double q = s.axis == 'x' ? at[1] : at[0];
      if (std::abs(q - s.line) > 0.3) continue;
      const bool fits = s.axis == 'x' ? overlap(a.x0, a.x1, b.x0, b.x1, p) : overlap(a.z0, a.z1, b.z0, b.z1, p);
      if (!fits) continue;
      // The opening is changed only when a side has passed all the tests, so a refused one leaves
      // it as it was. The first matching side is taken.
      o.axis = s.axis;
      o.line = s.line;
      o.along = p;
      // Faces from the first room into the second, so swapping the names in "between" turns the
      // door slot round by 180 degrees.
      o.yaw = s.axis == 'x' ? (s.high ? 0 : 180) : (s.high ? 90 : 270);
      return true;
    }
    return false;
  }

  // Runs for the level and then for each part, so the points stay in that order in the plan. Parts
  // cannot hold "player" or "revival", since their key list refuses both.
  void readPlaces(const Reader& r, const Json& root) {
    struct Kind {
      const char* key;
      const char* kind;
    };
    for (const Kind k : {Kind{"spots", "spot"}, Kind{"patrol", "patrol"}, Kind{"respawn", "respawn"}}) {
      const Json* l = r.list(k.key);
      if (!l) continue;
      for (const Json& e : l->items()) {
        LevelPoint p;
        p.kind = k.kind;
        p.file = r.file();
        p.name = r.text(e, "name", std::string("an entry of \"") + k.key + "\"", "", true);
        const std::string where = std::string(k.kind) + " \"" + p.name + "\"";
        r.onlyKeys(e, where, {"name", "room", "position", "yaw", "group", "reachable"});
        claim(r, p.name, where);
        p.room = roomOf(r, e, where).name;
        const auto pos = r.numbers(e, "position", where, 3);
        p.x = pos[0];
        p.y = pos[1];
        p.z = pos[2];
        p.yaw = r.number(e, "yaw", where, 0);
        p.group = r.text(e, "group", where);
        p.reachable = r.flag(e, "reachable", where, true);
        plan_->points.push_back(p);
      }
    }
    for (const char* key : {"player", "revival"}) {
      const Json* e = root.find(key);
      if (!e) continue;
      const std::string where = std::string("\"") + key + "\"";
      if (std::string(key) == "player")
        r.onlyKeys(*e, where, {"template", "name", "position", "yaw", "overrides", "components"});
      else
        r.onlyKeys(*e, where, {"position", "yaw"});
      LevelPoint p;
      // The player's position is kept as a point of kind "start", which buildTree looks up again.
      // Neither this name nor the revival point's is claimed, so neither can be used in "at".
      p.kind = std::string(key) == "player" ? "start" : "revival";
      p.name = std::string(key) == "player" ? r.text(*e, "name", where, "Jugador") : "PuntoResucitacion";
      p.file = r.file();
      const auto pos = r.numbers(*e, "position", where, 3);
      p.x = pos[0];
      p.y = pos[1];
      p.z = pos[2];
      p.yaw = r.number(*e, "yaw", where, 0);
      plan_->points.push_back(p);
    }
  }

  // ------------------------------------------------------------------ walls
  struct Side {
    // The room is an index into plan_->rooms. The side runs along its axis from a0 to a1 at the
    // constant coordinate line, and covers the heights y0 to y1.
    std::size_t room;
    char axis;
    double line, a0, a1, y0, y1;
  };

  // Works line by line: all room sides on one line are cut at each side's and opening's ends, and
  // each interval gets one wall. Take room 0 with z 0 to 4, room 1 with z 0 to 6, and a shared
  // opening of width 1.4 at z 2. The cuts are 0, 1.3, 2.7, 4 and 6; room 0 owns the first three
  // intervals and room 1 the last.
  void computeWalls() {
    std::vector<Side> sides;
    for (std::size_t i = 0; i < plan_->rooms.size(); ++i) {
      const LevelRoom& rm = plan_->rooms[i];
      const double y0 = rm.floor, y1 = rm.floor + rm.height;
      sides.push_back({i, 'x', rm.z0, rm.x0, rm.x1, y0, y1});
      sides.push_back({i, 'x', rm.z1, rm.x0, rm.x1, y0, y1});
      sides.push_back({i, 'z', rm.x0, rm.z0, rm.z1, y0, y1});
      sides.push_back({i, 'z', rm.x1, rm.z0, rm.z1, y0, y1});
    }
    // Lines in a stable order: by axis, then coordinate.
    std::vector<std::pair<char, double>> lines;
    // Sides on nearly the same coordinate are gathered under one line, so the common wall of two
    // rooms is built once.
    for (const Side& s : sides)
      if (std::none_of(lines.begin(), lines.end(),
                       [&](auto& l) { return l.first == s.axis && std::abs(l.second - s.line) < kEps; }))
        lines.push_back({s.axis, s.line});
    std::sort(lines.begin(), lines.end());
    for (const auto& [axis, line] : lines) {
      std::vector<const Side*> on;
      std::vector<double> cuts;
      for (const Side& s : sides)
        if (s.axis == axis && std::abs(s.line - line) < kEps) {
          on.push_back(&s);
          cuts.push_back(s.a0);
          cuts.push_back(s.a1);
        }
      std::vector<const LevelOpening*> holes;
      for (const auto& o : plan_->openings)
        if (o.axis == axis && std::abs(o.line - line) < kEps) {
          holes.push_back(&o);
          cuts.push_back(o.along - o.width / 2);
          cuts.push_back(o.along + o.width / 2);
        }
      // Cuts closer than the tolerance are merged. Two rooms that end at the same point would
      // otherwise leave a sliver of an interval between them.
      std::sort(cuts.begin(), cuts.end());
      cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::abs(a - b) < kEps; }),
                 cuts.end());
      // Pieces of each elementary interval; neighbours with the same owner and heights are joined.
      struct Piece {
        std::size_t room;
        double a0, a1, y0, y1;
      };
      std::vector<Piece> pieces;
      for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // No side or opening begins or ends inside this interval, so each of them covers it whole
        // or not at all.
        const double p = cuts[i], q = cuts[i + 1];
        const Side* owner = nullptr;
        double y0 = 1e9, y1 = -1e9;
        for (const Side* s : on)
          if (s->a0 <= p + kEps && q <= s->a1 + kEps) {
            // The room listed first in the level owns a shared wall and so gives it its name and
            // material. The height spans the rooms on both sides: 0 to 3 and 0.5 to 3.5 make a
            // wall from 0 to 3.5.
            if (!owner || s->room < owner->room) owner = s;
            y0 = std::min(y0, s->y0);
            y1 = std::max(y1, s->y1);
          }
        // Two rooms may lie on one line with a gap between them; no wall is built across the gap.
        if (!owner) continue;
        const LevelOpening* hole = nullptr;
        for (const LevelOpening* o : holes)
          if (o->along - o->width / 2 <= p + kEps && q <= o->along + o->width / 2 + kEps) hole = o;
        // Adds the wall from height b to height t over the current interval, or lengthens a piece
        // that ends where it starts.
        auto add = [&](double b, double t) {
          // Drops strips of no real height, such as the one below an opening that starts at floor
          // level.
          if (t - b < 0.01) return;
          // A cut made only by a room on the far side should not split the wall. If room 0 spans 0
          // to 6 and two equally high rooms meet opposite at 3, the intervals 0 to 3 and 3 to 6
          // become one piece.
          for (Piece& pc : pieces)
            if (pc.room == owner->room && std::abs(pc.a1 - p) < kEps && std::abs(pc.y0 - b) < kEps &&
                std::abs(pc.y1 - t) < kEps) {
              pc.a1 = q;
              return;
            }
          pieces.push_back({owner->room, p, q, b, t});
        };
        if (hole) {
          // An opening leaves a strip below it and a strip above it. For a wall from 0 to 3 and an
          // opening of height 2.2 from the floor, only 2.2 to 3 remains.
          add(y0, hole->bottom);
          add(hole->bottom + hole->height, y1);
        } else {
          add(y0, y1);
        }
      }
      for (const Piece& pc : pieces)
        plan_->walls.push_back({plan_->rooms[pc.room].name, axis, line, pc.a0, pc.a1, pc.y0, pc.y1});
    }
  }

  // ------------------------------------------------------------------ the tree
  Node& areaNode(const std::string& area) {
    // An area gets its root on first use, so areas follow the order in which the rooms name them.
    // Door slots and spots find theirs already made.
    for (auto& n : roots_)
      if (n->name() == area && areas_.count(area)) return *n;
    roots_.push_back(makeNode(area));
    areas_.insert(area);
    return *roots_.back();
  }

  // The order of the steps is the order of the roots in the scene: environment, areas, patrol and
  // respawn holders, revival point, player. placeObjects later puts the objects without a place in
  // front of them.
  void buildTree(const Reader& r, const Json& main) {
    if (const Json* env = main.find("environment")) buildEnvironment(r, *env);
    for (const LevelRoom& rm : plan_->rooms) {
      Node& area = areaNode(rm.area);
      // Neither the room node nor its area node is given a position, so the children are written
      // with the level's own coordinates.
      auto node = makeNode(rm.name);
      const double cx = (rm.x0 + rm.x1) / 2, cz = (rm.z0 + rm.z1) / 2;
      const double w = rm.x1 - rm.x0, d = rm.z1 - rm.z0;
      const std::string tag = floorTag(r, rm.floorKind, "");
      // The middle lies half a thickness below the floor height, which puts the walking surface
      // exactly at rm.floor. A room 4 wide gets a floor 4.2 wide, reaching under the walls to
      // their outer faces.
      node->kids.push_back(
          box("Suelo", tag, "Estatico", cx, rm.floor - kWall / 2, cz, w + kWall, kWall, d + kWall, rm.floorMaterial));
      if (rm.ceiling)
        node->kids.push_back(box("Techo", "", "Estatico", cx, rm.floor + rm.height + kWall / 2, cz, w + kWall, kWall,
                                 d + kWall, rm.ceilingMaterial));
      std::map<std::string, int> count;
      // A shared wall appears only under the room that owns it, so the other room may have fewer
      // walls than sides.
      for (const LevelWall& wl : plan_->walls) {
        if (wl.room != rm.name) continue;
        // A wall beyond the room's middle lies on the high side, which sideName turns into norte
        // or este.
        const bool high = wl.axis == 'x' ? wl.line > cz : wl.line > cx;
        const std::string side = sideName(wl.axis, high);
        // Several pieces on one side are numbered from the second on: "Pared norte", "Pared norte
        // 2". That keeps each wall of a room reachable by its own path.
        const int k = ++count[side];
        const std::string name = "Pared " + side + (k > 1 ? " " + std::to_string(k) : "");
        const double mid = (wl.a0 + wl.a1) / 2, len = wl.a1 - wl.a0, y = (wl.y0 + wl.y1) / 2, h = wl.y1 - wl.y0;
        if (wl.axis == 'x')
          node->kids.push_back(box(name, "", "Estatico", mid, y, wl.line, len, h, kWall, rm.wallMaterial));
        else
          node->kids.push_back(box(name, "", "Estatico", wl.line, y, mid, kWall, h, len, rm.wallMaterial));
      }
      for (const LevelStair& s : plan_->stairs)
        if (s.room == rm.name) node->kids.push_back(stairNode(r, s));
      // The platform's height in the level is its top, so the box hangs one thickness below it.
      for (const LevelPlatform& p : plan_->platforms)
        if (p.room == rm.name)
          node->kids.push_back(box(p.name, floorTag(r, p.floorKind, ""), "Estatico", (p.x0 + p.x1) / 2,
                                   p.top - kWall / 2, (p.z0 + p.z1) / 2, p.x1 - p.x0, kWall, p.z1 - p.z0, p.material));
      // A prop's position is the middle of its underside, so the box is raised by half its height:
      // y 0 and height 1 put its middle at 0.5.
      for (const LevelProp& p : plan_->props)
        if (p.room == rm.name)
          node->kids.push_back(
              box(p.name, "", "Estatico", p.x, p.y + p.h / 2, p.z, p.w, p.h, p.d, p.material, 0, p.yaw));
      for (std::size_t i = 0; i < plan_->lights.size(); ++i)
        if (plan_->lights[i].room == rm.name) node->kids.push_back(lightNode(r, plan_->lights[i], *lightEntries_[i]));
      // The address is taken before the node is moved into the area. Moving a unique_ptr leaves
      // the node where it is, so the pointer stays good.
      places_[rm.name] = node.get();
      area.kids.push_back(std::move(node));
    }
    for (const LevelOpening& o : plan_->openings) {
      // A plain opening is just a hole in the wall. One marked as a door also gets an empty object
      // at the middle of its lower edge, which "at" can name.
      if (!o.door) continue;
      auto slot = makeNode(o.name);
      const double x = o.axis == 'x' ? o.along : o.line, z = o.axis == 'x' ? o.line : o.along;
      setPose(slot->self, x, o.bottom, z, o.yaw);
      places_[o.name] = slot.get();
      areaNode(room(o.roomA)->area).kids.push_back(std::move(slot));
    }
    // Spots hang directly under the area of their room, so a path to one does not contain the
    // room's name.
    for (const LevelPoint& p : plan_->points) {
      if (p.kind != "spot") continue;
      auto spot = makeNode(p.name);
      setPose(spot->self, p.x, p.y, p.z, p.yaw);
      places_[p.name] = spot.get();
      areaNode(room(p.room)->area).kids.push_back(std::move(spot));
    }
    for (const auto& [kind, rootName] :
         {std::pair<std::string, std::string>{"patrol", "Recorrido"}, {"respawn", "Reaparicion"}}) {
      std::unique_ptr<Node> holder;
      for (const LevelPoint& p : plan_->points) {
        if (p.kind != kind) continue;
        // The holder is made with the first point, so a level without such points gets no empty
        // root. Its children keep the reading order, the level's before those of the parts.
        if (!holder) holder = makeNode(rootName);
        auto point = makeNode(p.name);
        setPose(point->self, p.x, p.y, p.z, p.yaw);
        places_[p.name] = point.get();
        holder->kids.push_back(std::move(point));
      }
      if (holder) roots_.push_back(std::move(holder));
    }
    for (const LevelPoint& p : plan_->points) {
      if (p.kind == "revival") {
        auto n = makeNode(p.name);
        setPose(n->self, p.x, p.y, p.z, p.yaw);
        roots_.push_back(std::move(n));
      }
    }
    if (const Json* player = main.find("player")) {
      // readPlaces adds a "start" point whenever the level has a "player", so the pointer is set
      // by the time it is used.
      const LevelPoint* start = nullptr;
      for (const LevelPoint& p : plan_->points)
        if (p.kind == "start") start = &p;
      auto n = makeNode(start->name);
      // Starts from an empty object so that "template" comes before "name" in the written scene;
      // makeNode had already set the name.
      n->self = Json::object();
      n->self.set("template", Json::string(r.text(*player, "template", "\"player\"", "templates/Jugador")));
      n->self.set("name", Json::string(start->name));
      setPose(n->self, start->x, start->y, start->z, start->yaw);
      if (const Json* ov = player->find("overrides")) n->self.set("overrides", *ov);
      if (const Json* extra = player->find("components")) n->self.set("components", *extra);
      // Marks the player as an entry, so find treats its template as an instance and overrides and
      // events for it go into its "overrides".
      raw_.insert(n.get());
      roots_.push_back(std::move(n));
    }
  }

  void buildEnvironment(const Reader& r, const Json& env) {
    r.onlyKeys(env, "environment", {"ambientLight", "fog"});
    Json f = Json::object();
    if (const Json* fog = env.find("fog")) {
      r.onlyKeys(*fog, "environment: fog", {"mode", "color", "density", "start", "end"});
      // The presence of "fog" switches it on. Its values are copied as written, and keys left out
      // of the level are left out of the component too.
      f.set("fog", Json::boolean(true));
      if (const Json* c = fog->find("color")) f.set("fogColor", *c);
      if (const Json* m = fog->find("mode")) f.set("fogMode", *m);
      if (const Json* d = fog->find("density")) f.set("fogDensity", *d);
      if (const Json* s = fog->find("start")) f.set("fogStartDistance", *s);
      if (const Json* e = fog->find("end")) f.set("fogEndDistance", *e);
    }
    if (const Json* a = env.find("ambientLight")) f.set("ambientLight", *a);
    auto n = makeNode("Ambiente");
    Json comps = Json::array();
    comps.items().push_back(component("SceneRenderSettings", std::move(f)));
    n->self.set("components", std::move(comps));
    roots_.push_back(std::move(n));
  }

  std::unique_ptr<Node> stairNode(const Reader& r, const LevelStair& s) {
    const double dx = s.to[0] - s.from[0], dy = s.to[1] - s.from[1], dz = s.to[2] - s.from[2];
    const double run = std::hypot(dx, dz);
    // Measured from the z axis, so a stair towards larger z has yaw 0 and one towards larger x has
    // 90 degrees.
    const double yaw = std::atan2(dx, dz);
    const double pitch = std::atan2(-dy, run);  // positive: going down along the stair's forward
    // The walking surface passes through both ends: the box's middle sits half a thickness below it.
    // It reaches a little past the lower end, into the floor there, and not past the upper one, which
    // would stand proud of the landing.
    constexpr double kPast = 0.3;
    const double slope = std::hypot(run, dy);
    const double len = slope + kPast;
    // The extra length moves the middle by half of kPast towards the lower end, which leaves the
    // upper end where it was. A level ramp counts as rising, so its "from" end is lengthened.
    const double down = dy < 0 ? 1 : -1;  // along from -> to when it goes down
    // The unit vector at right angles to the walking surface, pointing up. From (0, 0, 0) to (0,
    // 3, 4) the slope is 5 and the box 5.3 long, the vector is (0, 0.8, -0.6), and the middle
    // lands at y 1.5 - 0.08 - 0.09 = 1.33 and z 2 + 0.06 - 0.12 = 1.94.
    const double ux = std::sin(yaw) * std::sin(pitch), uy = std::cos(pitch), uz = std::cos(yaw) * std::sin(pitch);
    const double cx = (s.from[0] + s.to[0]) / 2 - ux * kWall / 2 + down * dx / slope * kPast / 2,
                 cy = (s.from[1] + s.to[1]) / 2 - uy * kWall / 2 + down * dy / slope * kPast / 2,
                 cz = (s.from[2] + s.to[2]) / 2 - uz * kWall / 2 + down * dz / slope * kPast / 2;
    // The tag follows the floor kind and the layer follows the kind of entry, so a stone stair has
    // the tag "Suelo" but the layer "Escalera".
    auto n = box(s.name, floorTag(r, s.floorKind, ""), s.ramp ? "Estatico" : "Escalera", cx, cy, cz, s.width, kWall,
                 len, s.material, pitch * 180 / std::numbers::pi, yaw * 180 / std::numbers::pi);
    return n;
  }

  std::unique_ptr<Node> lightNode(const Reader& r, const LevelLight& l, const Json& e) {
    auto n = makeNode(l.name);
    // "active" is written only when the level gives it.
    if (e.find("active")) n->self.set("active", Json::boolean(r.flag(e, "active", "light \"" + l.name + "\"", true)));
    setPose(n->self, l.x, l.y, l.z);
    Json f = Json::object();
    f.set("type", Json::string("Point"));
    // Colour, intensity and range are copied from the level's entry as they stand, and a default
    // is filled in for each one missing.
    f.set("color", e.find("color") ? *e.find("color") : vec({1, 0.8, 0.55, 1}));
    f.set("intensity", e.find("intensity") ? *e.find("intensity") : num(1));
    f.set("range", e.find("range") ? *e.find("range") : num(8));
    Json comps = Json::array();
    comps.items().push_back(component("Light", std::move(f)));
    n->self.set("components", std::move(comps));
    return n;
  }

  // ------------------------------------------------------------------ objects and events
  void placeObjects(const Reader& r) {
    const Json* objects = r.list("objects");
    if (!objects) return;
    for (const Json& e : objects->items()) {
      if (!e.isObject()) r.fail("objects", "each object is a JSON object");
      // This name serves the messages and the plan's list of placed objects. An entry without a
      // name goes by its template there, but nothing is added to the entry itself.
      const std::string name = e.find("name") && e.find("name")->isString()           ? e.find("name")->asString()
                               : e.find("template") && e.find("template")->isString() ? e.find("template")->asString()
                                                                                      : "Object";
      const std::string where = "object \"" + name + "\"";
      Json entry = e;
      const Json* at = e.find("at");
      if (!at) {
        auto n = std::make_unique<Node>();
        n->self = entry;
        raw_.insert(n.get());
        // rawRoots_ counts the entries already put in front, so they keep their written order: A
        // and B from the level, then C from a part. Inserting moves the pointers and not the
        // nodes, so places_ stays valid.
        roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(rawRoots_++), std::move(n));
        continue;
      }
      if (!at->isString()) r.fail(where, "\"at\" names a spot, door slot, point, room or area");
      const std::string place = at->asString();
      // "at" belongs to the level format, so it is taken out of the copy that goes into the scene.
      entry.erase("at");
      Node* target = nullptr;
      // Named places win over areas, so where a room and an area share a name the object goes into
      // the room.
      if (auto it = places_.find(place); it != places_.end()) target = it->second;
      if (!target && areas_.count(place)) target = &areaNode(place);
      if (!target) {
        std::string files = fileName(plan_->file);
        for (const auto& p : plan_->parts) files += ", " + p;
        r.fail(where, "no spot, door slot, point, room or area \"" + place + "\" in " + files);
      }
      plan_->placed.push_back({place, name});
      target->entries.push_back(std::move(entry));
    }
  }

  // The object at a scene path: a compiler-made node, or an entry copied as written (and how far into
  // it the path went, and which template instance it is inside).
  struct Found {
    Node* node = nullptr;
    Json* entry = nullptr;     // the object written in the level, when the path reaches one
    Json* instance = nullptr;  // the template instance the path went into, if any
    std::string insidePath;    // the rest of the path below that instance
  };
  // Walks the path one name at a time, through compiler-made nodes first, then into an entry's
  // written children, and stops resolving at a template. For "Zona/Sala/Mesa/Cajon" with Mesa an
  // instance, instance is Mesa and insidePath is "Cajon". A null node means the path leads
  // nowhere.
  Found find(const std::string& path) {
    const auto parts = splitPath(path);
    Found f;
    if (parts.empty()) return f;
    for (auto& n : roots_)
      if (n->name() == parts[0]) {
        f.node = n.get();
        // A root that is an entry keeps its children inside its own JSON, so the walk continues
        // there and not in kids.
        if (raw_.count(n.get())) f.entry = &n->self;
        break;
      }
    if (!f.node) return {};
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::string& part = parts[i];
      // What lies inside a template is not written in the level, so the remaining names are
      // collected unchecked.
      if (f.instance) {
        f.insidePath += (f.insidePath.empty() ? "" : "/") + part;
        continue;
      }
      if (f.entry) {
        if (f.entry->find("template")) {
          f.instance = f.entry;
          f.insidePath = part;
          continue;
        }
        Json* next = nullptr;
        if (Json* kids = f.entry->find("children"))
          for (Json& k : kids->items())
            if (entryName(k) == part) next = &k;
        if (!next) return {};
        f.entry = next;
        continue;
      }
      Node* nextNode = nullptr;
      Json* nextEntry = nullptr;
      for (auto& k : f.node->kids)
        if (k->name() == part) nextNode = k.get();
      if (!nextNode)
        for (Json& e : f.node->entries)
          if (entryName(e) == part) nextEntry = &e;
      if (nextNode) {
        f.node = nextNode;
      } else if (nextEntry) {
        f.entry = nextEntry;
      } else {
        return {};
      }
    }
    // A path that ends on the instance itself also counts as inside it, with an empty insidePath,
    // so a change goes into its overrides.
    if (f.entry && !f.instance && f.entry->find("template")) f.instance = f.entry;
    return f;
  }
  static std::string entryName(const Json& e) {
    if (const Json* n = e.find("name"); n && n->isString()) return n->asString();
    return "";
  }

  // Where the level writes fields of a component of an object at a scene path: the component's own
  // entry for an object written out, or the instance's override of it (one per path, class and index,
  // made when missing) for a component inside a template instance. Its "fields" exists.
  Json* componentOf(const Reader& r, const std::string& where, const std::string& path, const std::string& cls,
                    double index) {
    Found f = find(path);
    if (!f.node) r.fail(where, "no object at that path in the level");
    Json* target = nullptr;
    if (f.instance) {
      Json* overrides = f.instance->find("overrides");
      if (!overrides) {
        f.instance->set("overrides", Json::array());
        // Looked up again after set, because adding a member may move the others.
        overrides = f.instance->find("overrides");
      }
      for (Json& o : overrides->items()) {
        const Json* p = o.find("path");
        const Json* c = o.find("component");
        const Json* ix = o.find("index");
        // A missing path means the instance's own root and a missing index means 0, so an override
        // written either way is found again and not doubled.
        if ((p ? p->asString() : "") == f.insidePath && c && c->asString() == cls && (ix ? ix->asNumber() : 0) == index)
          target = &o;
      }
      if (!target) {
        Json o = Json::object();
        if (!f.insidePath.empty()) o.set("path", Json::string(f.insidePath));
        o.set("component", Json::string(cls));
        if (index > 0) o.set("index", num(index));
        overrides->items().push_back(std::move(o));
        target = &overrides->items().back();
      }
    } else {
      Json* obj = f.entry ? f.entry : &f.node->self;
      Json* comps = obj->find("components");
      // The index counts components of this class only: index 1 is the second one, whatever stands
      // between them. seen goes up only when the class matches.
      int seen = 0;
      if (comps)
        for (Json& c : comps->items())
          if (c.find("type") && c.find("type")->asString() == cls && seen++ == static_cast<int>(index)) target = &c;
      // Unlike an override, which is made when missing, a component of a written-out object must
      // exist already.
      if (!target) r.fail(where, "the object has no component " + cls);
    }
    // Boxes are written without "fields" on their collider, and callers use the result of
    // find("fields") without a check.
    if (!target->find("fields")) target->set("fields", Json::object());
    return target;
  }

  // Fields set on objects that other entries (or other files) wrote: each replaces the field whole.
  void applyOverrides(const Reader& r) {
    const Json* list = r.list("overrides");
    if (!list) return;
    for (const Json& e : list->items()) {
      const std::string object = r.text(e, "object", "an override", "", true);
      const std::string where = "override of \"" + object + "\"";
      r.onlyKeys(e, where, {"object", "component", "index", "fields", "enabled"});
      const std::string cls = r.text(e, "component", where, "", true);
      const double index = r.number(e, "index", where, 0);
      Json* target = componentOf(r, where, object, cls, index);
      if (const Json* fields = e.find("fields")) {
        if (!fields->isObject()) r.fail(where, "\"fields\" must be an object");
        // A list is replaced and not merged. The level's overrides run before those of the parts,
        // so for the same field the last part wins.
        for (const auto& [k, v] : fields->members()) target->find("fields")->set(k, v);
      }
      if (e.find("enabled")) target->set("enabled", Json::boolean(r.flag(e, "enabled", where, true)));
    }
  }

  // Turns each entry into a binding with target, op and an optional arg, and appends it to the
  // event's field on the "from" object. Only "from" is resolved here; "to" is written down as the
  // path given.
  void bindEvents(const Reader& r) {
    const Json* events = r.list("events");
    if (!events) return;
    for (const Json& e : events->items()) {
      const std::string from = r.text(e, "from", "an event", "", true);
      const std::string where = "event from \"" + from + "\"";
      r.onlyKeys(e, where, {"from", "component", "index", "event", "to", "toComponent", "op", "arg"});
      const std::string cls = r.text(e, "component", where, "", true);
      const std::string event = r.text(e, "event", where, "", true);
      const double index = r.number(e, "index", where, 0);
      Json binding = Json::object();
      Json target = Json::object();
      target.set("path", Json::string(r.text(e, "to", where, "", true)));
      if (e.find("toComponent")) target.set("component", Json::string(r.text(e, "toComponent", where)));
      binding.set("target", std::move(target));
      binding.set("op", Json::string(r.text(e, "op", where, "", true)));
      if (const Json* arg = e.find("arg")) binding.set("arg", *arg);

      Json* fields = componentOf(r, where, from, cls, index)->find("fields");
      // Bindings add up: two entries for the same event of the same component give a list of two,
      // in reading order. A list already written in the object's fields is extended in the same
      // way.
      Json* list = fields->find(event);
      if (!list) {
        fields->set(event, Json::array());
        list = fields->find(event);
      }
      // Appending to a value of another kind would lose the binding, since only an array writes
      // its items.
      if (!list->isArray())
        r.fail(where, "the field \"" + event + "\" already holds something that is not a list of bindings");
      list->items().push_back(std::move(binding));
    }
  }

  // Borrowed from the result in run, not owned.
  LevelPlan* plan_ = nullptr;
  std::map<std::string, std::string> names_;  // every place name and the file that gave it
  std::vector<const Json*> lightEntries_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::size_t rawRoots_ = 0;  // objects without a place come first (services, game state), as written
  // Tells which names in roots_ are areas, so that "at" can accept one as a place.
  std::set<std::string> areas_;
  std::set<const Node*> raw_;            // roots that are entries as written
  std::map<std::string, Node*> places_;  // rooms, door slots, spots and points by name
};

}  // namespace

CompiledLevel compileLevel(const std::string& levelPath) { return Compiler().run(levelPath); }

// Pure path arithmetic that touches no file. The scene goes into "scenes" beside the level's own
// folder: content/niveles/casa.json with scene "casa" gives content/scenes/casa.json.
std::string levelScenePath(const std::string& levelPath, const std::string& scene) {
  const auto content = std::filesystem::path(levelPath).parent_path().parent_path();
  return (content / "scenes" / (scene + ".json")).string();
}

// Goes up one folder more than levelScenePath, so the map lands outside the content:
// repo/content/niveles/casa.json gives repo/docs/maps/casa.png.
std::string levelMapPath(const std::string& levelPath, const std::string& scene) {
  const auto repo = std::filesystem::path(levelPath).parent_path().parent_path().parent_path();
  return (repo / "docs" / "maps" / (scene + ".png")).string();
}

}  // namespace scenetool
