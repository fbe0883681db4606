#pragma once
// What a run report says of the game: the `game` section (scene, difficulty, stored level, catches,
// the carried item and the item in use, whether the player is hidden) and the watched objects.
// Also applies the options that set up a scripted run as the menu would (difficulty, stored level).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace encierro {

// The difficulty's index for its name ("Extremo" ... "Fantasma"); nothing for an unknown name.
std::optional<int> difficultyByName(const std::string& name);
// The names, in order, for messages.
std::string difficultyNames();
// Whether `level` is one the level list can store (0 to 4, or 20).
bool isStoredLevel(long level);

// Before the first scene: the stored level, as the level list writes it.
void applyStoredLevel(long level);
// Once the first scene stands: the difficulty on the game state, as the play button sets it.
// False (with a warning logged) when the scene has no game state to set it on.
bool applyDifficulty(int difficulty);

nlohmann::ordered_json gameSection(const engine::World& world);
// Each name's world position, yaw (degrees) and whether it is active in the hierarchy; null when the
// scene has no object of that name or path.
nlohmann::ordered_json watchedObjects(const engine::World& world, const std::vector<std::string>& names);

}  // namespace encierro
