#pragma once
// Reading the animation module's content files (clips, controllers, timelines). Every problem becomes
// a ContentError that names the file and the place inside it, e.g.
//   animation/puerta.controller.json: layer "Base", state "Abierta", transition 1: unknown parameter "abrir"
#include <initializer_list>
#include <string>

#include "engine/scene/Data.h"
#include "engine/scene/Registry.h"

namespace engine {

class ContentReader {
 public:
  explicit ContentReader(std::string file) : file_(std::move(file)) {}
  const std::string& file() const { return file_; }

  // The file of an asset key: keys may leave out the kind's ending ("animation/puerta" ->
  // "animation/puerta.controller.json").
  static std::string fileForKey(const std::string& key, const char* ending);

  [[noreturn]] void fail(const std::string& where, const std::string& problem) const;

  // Checks that `node` is an object whose members are all among `keys` (a misspelt key is an error,
  // not a silently ignored default).
  void expectObject(const DataNode& node, std::initializer_list<const char*> keys, const std::string& where) const;
  // The array at `key`, or an invalid node when absent; anything else there is an error.
  DataNode optionalArray(const DataNode& node, const char* key, const std::string& where) const;

  double number(const DataNode& node, const char* key, const std::string& where, double fallback) const;
  double requiredNumber(const DataNode& node, const char* key, const std::string& where) const;
  bool flag(const DataNode& node, const char* key, const std::string& where, bool fallback) const;
  std::string text(const DataNode& node, const char* key, const std::string& where, const std::string& fallback) const;
  std::string requiredText(const DataNode& node, const char* key, const std::string& where) const;

  // An operation's constant argument: true/false, a whole number (int), a number (float), a text, or
  // {"path": "Hinge/Door"} naming an object relative to the receiver (returned in `path`).
  Value argument(const DataNode& node, const std::string& where, std::string& path) const;

 private:
  std::string file_;
};

}  // namespace engine
