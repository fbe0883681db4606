#pragma once
// Level descriptions (content/levels/NAME.json, and the part files it lists) compiled into a scene
// file and a top-down map. docs/levels.md describes the format.
#include <string>
#include <vector>

#include "tools/scenetool/Json.h"

namespace scenetool {

struct LevelRoom {
  std::string name, area, file;
  double x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // the rectangle, x0 < x1, z0 < z1
  double floor = 0, height = 3;
  std::string floorKind, floorMaterial, wallMaterial, ceilingMaterial;
  bool ceiling = true;
};

// A gap in a wall, on the side two rooms share or on one room's side; with a door slot when named.
struct LevelOpening {
  std::string name, file, roomA, roomB;  // roomB empty: an opening in one room's side
  bool door = false;                     // a door slot: an empty object where a door goes
  bool reachable = true;
  char axis = 'x';  // the wall runs along x (a south or north side) or along z
  double line = 0;  // the wall's constant coordinate
  double along = 0, width = 1.4, height = 2.2, bottom = 0;
  double yaw = 0;  // the slot faces from roomA into roomB (or out of the room)
};

// A stair or a ramp: a sloped walking surface.
struct LevelStair {
  std::string name, room, file, floorKind, material;
  bool ramp = false;
  double from[3] = {0, 0, 0}, to[3] = {0, 0, 0};  // the middle of the walking surface at each end
  double width = 2;
};

struct LevelPlatform {
  std::string name, room, file, floorKind, material;
  double x0 = 0, z0 = 0, x1 = 0, z1 = 0, top = 0;
};

// A piece of furniture as a static box: its base's middle at `x, y, z`, turned by `yaw`.
struct LevelProp {
  std::string name, room, file, material;
  double x = 0, y = 0, z = 0, yaw = 0, w = 1, h = 1, d = 1;
};

struct LevelLight {
  std::string name, room, file;
  double x = 0, y = 0, z = 0;
};

// Named places: spots (where objects go), patrol and respawn points, the player's start and revival.
struct LevelPoint {
  std::string name, kind, group, room, file;  // kind: spot, patrol, respawn, start, revival
  double x = 0, y = 0, z = 0, yaw = 0;
  bool reachable = true;
};

// One piece of wall as built: along `axis` at `line`, from a0 to a1, from y0 up to y1.
struct LevelWall {
  std::string room;
  char axis = 'x';
  double line = 0, a0 = 0, a1 = 0, y0 = 0, y1 = 0;
};

struct LevelPlan {
  std::string scene, file;
  std::vector<std::string> parts;
  std::vector<LevelRoom> rooms;
  std::vector<LevelOpening> openings;
  std::vector<LevelStair> stairs;
  std::vector<LevelPlatform> platforms;
  std::vector<LevelProp> props;
  std::vector<LevelLight> lights;
  std::vector<LevelPoint> points;
  std::vector<LevelWall> walls;
  // Objects placed at a spot or slot, for the map's labels: the place and the object's name.
  std::vector<std::pair<std::string, std::string>> placed;
};

struct CompiledLevel {
  LevelPlan plan;
  Json scene;
};

// Reads a level and its parts and builds its scene. Throws JsonError naming the file and the entry.
CompiledLevel compileLevel(const std::string& levelPath);

// The top-down map: rooms by area, walls, doorways and slots, stairs, spots, points, labelled.
// Throws JsonError when the picture cannot be written.
void writeLevelMap(const LevelPlan& plan, const std::string& pngPath);

// The files a level writes, from its own path (content/levels/NAME.json): content/scenes/NAME.json
// and docs/maps/NAME.png.
std::string levelScenePath(const std::string& levelPath, const std::string& scene);
std::string levelMapPath(const std::string& levelPath, const std::string& scene);

// Floor kinds and the tag each gives the floor (the footsteps and the landing noises go by tag).
struct FloorKind {
  const char* name;
  const char* tag;
};
const std::vector<FloorKind>& floorKinds();

}  // namespace scenetool
