/*
 * Checks and converts single members of parsed content, throwing a ContentError through fail() as
 * soon as one has the wrong shape. The optional readers return a fallback only when the key is
 * absent; a key that is present with the wrong type is an error. The required variants test for
 * presence and then hand over to the optional ones. Callers pass the place inside the file as
 * `where`, which is empty for the top level.
 */
#include "engine/animation/ContentReader.h"

namespace engine {

std::string ContentReader::fileForKey(const std::string& key, const char* ending) {
  // The size test comes first because size() - 5 would wrap around on a shorter key. With the
  // ending ".timeline.json", "animation/intro" becomes "animation/intro.timeline.json", while a
  // key already ending in ".json" is kept.
  return key.size() >= 5 && key.compare(key.size() - 5, 5, ".json") == 0 ? key : key + ending;
}

void ContentReader::fail(const std::string& where, const std::string& problem) const {
  throw ContentError(file_ + ": " + (where.empty() ? "" : where + ": ") + problem);
}

void ContentReader::expectObject(const DataNode& node, std::initializer_list<const char*> keys,
                                 const std::string& where) const {
  if (!node.isObject()) fail(where, "expected an object, found " + node.kindName());
  for (const std::string& key : node.keys()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) fail(where, "unknown member \"" + key + "\"");
  }
}

DataNode ContentReader::optionalArray(const DataNode& node, const char* key, const std::string& where) const {
  // Callers tell absence from an empty list with valid(): an empty array is still a valid node.
  if (!node.has(key)) return {};
  DataNode n = node[key];
  if (!n.isArray()) fail(where, std::string("\"") + key + "\" must be an array, found " + n.kindName());
  return n;
}

double ContentReader::number(const DataNode& node, const char* key, const std::string& where, double fallback) const {
  if (!node.has(key)) return fallback;
  DataNode n = node[key];
  if (!n.isNumber()) fail(where, std::string("\"") + key + "\" must be a number, found " + n.kindName());
  return n.asDouble();
}

double ContentReader::requiredNumber(const DataNode& node, const char* key, const std::string& where) const {
  if (!node.has(key)) fail(where, std::string("missing \"") + key + "\"");
  // The 0 is never returned, since the key is known to be present here.
  return number(node, key, where, 0);
}

bool ContentReader::flag(const DataNode& node, const char* key, const std::string& where, bool fallback) const {
  if (!node.has(key)) return fallback;
  DataNode n = node[key];
  if (!n.isBool()) fail(where, std::string("\"") + key + "\" must be true or false, found " + n.kindName());
  return n.asBool();
}

std::string ContentReader::text(const DataNode& node, const char* key, const std::string& where,
                                const std::string& fallback) const {
  if (!node.has(key)) return fallback;
  DataNode n = node[key];
  if (!n.isString()) fail(where, std::string("\"") + key + "\" must be a text, found " + n.kindName());
  return n.asString();
}

std::string ContentReader::requiredText(const DataNode& node, const char* key, const std::string& where) const {
  if (!node.has(key)) fail(where, std::string("missing \"") + key + "\"");
  return text(node, key, where, "");
}

Value ContentReader::argument(const DataNode& node, const std::string& where, std::string& path) const {
  path.clear();
  // No argument gives an empty Value, which argumentFits() accepts for every operation.
  if (!node.valid() || node.isNull()) return {};
  if (node.isBool()) return node.asBool();
  // Tested before isNumber() so that 3 stays an int; 2.5 falls through to the float line.
  if (node.isInteger()) return node.asInt();
  if (node.isNumber()) return node.asFloat();
  if (node.isString()) return node.asString();
  if (node.isObject() && node.size() == 1 && node.has("path") && node["path"].isString()) {
    path = node["path"].asString();
    // A null reference only marks the argument as an object; the path is looked up when the
    // operation is called.
    return Ref<Object>();
  }
  fail(where, "\"arg\" must be true/false, a number, a text or {\"path\": ...}, found " + node.dump());
}

}  // namespace engine
