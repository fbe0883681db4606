#include "engine/scene/Data.h"

#include <climits>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
using json = nlohmann::ordered_json;

namespace {
const json& J(const void* p) { return *static_cast<const json*>(p); }
[[noreturn]] void wrongKind(const DataNode& n, const char* wanted) {
  throw ContentError(std::string("expected ") + wanted + ", found " + n.kindName());
}
}  // namespace

bool DataNode::isNull() const { return !node_ || J(node_).is_null(); }
bool DataNode::isBool() const { return node_ && J(node_).is_boolean(); }
bool DataNode::isNumber() const { return node_ && J(node_).is_number(); }
bool DataNode::isInteger() const { return node_ && J(node_).is_number_integer(); }
bool DataNode::isString() const { return node_ && J(node_).is_string(); }
bool DataNode::isArray() const { return node_ && J(node_).is_array(); }
bool DataNode::isObject() const { return node_ && J(node_).is_object(); }

bool DataNode::asBool() const {
  if (!isBool()) wrongKind(*this, "true or false");
  return J(node_).get<bool>();
}
int DataNode::asInt() const {
  if (!isNumber()) wrongKind(*this, "a number");
  // Out of range is an error, never a silent wrap (4294967297 must not read as 1).
  const json& j = J(node_);
  const double d = j.get<double>();
  if (j.is_number_unsigned() ? j.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)
                             : !(d >= INT_MIN && d <= INT_MAX))
    throw ContentError("the number " + j.dump() + " is out of range");
  return j.is_number_integer() ? static_cast<int>(j.get<long long>()) : static_cast<int>(d);
}
float DataNode::asFloat() const { return static_cast<float>(asDouble()); }
double DataNode::asDouble() const {
  if (!isNumber()) wrongKind(*this, "a number");
  return J(node_).get<double>();
}
std::string DataNode::asString() const {
  if (!isString()) wrongKind(*this, "a text");
  return J(node_).get<std::string>();
}

std::size_t DataNode::size() const {
  if (!node_) return 0;
  const json& j = J(node_);
  return (j.is_array() || j.is_object()) ? j.size() : 0;
}

DataNode DataNode::operator[](std::size_t index) const {
  if (!isArray() || index >= J(node_).size()) return {};
  return fromRaw(&J(node_)[index]);
}

bool DataNode::has(const std::string& key) const { return isObject() && J(node_).contains(key); }

DataNode DataNode::operator[](const std::string& key) const {
  if (!isObject()) return {};
  auto it = J(node_).find(key);
  if (it == J(node_).end()) return {};
  return fromRaw(&*it);
}

std::vector<std::string> DataNode::keys() const {
  std::vector<std::string> out;
  if (!isObject()) return out;
  for (auto it = J(node_).begin(); it != J(node_).end(); ++it) out.push_back(it.key());
  return out;
}

std::string DataNode::dump() const { return node_ ? J(node_).dump() : "(absent)"; }

std::string DataNode::kindName() const {
  if (!node_) return "nothing";
  switch (J(node_).type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "true/false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "something else";
  }
}

DataDocument DataDocument::parse(const std::string& text, const std::string& name) {
  DataDocument d;
  d.path_ = name;
  try {
    auto tree = std::make_shared<json>(json::parse(text));
    d.tree_ = std::shared_ptr<const void>(tree, tree.get());
  } catch (const json::exception& e) {
    throw ContentError(name + ": not valid JSON: " + e.what());
  }
  return d;
}

DataDocument DataDocument::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path + ": cannot open the file");
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), path);
}

DataNode DataDocument::root() const { return DataNode::fromRaw(tree_.get()); }

}  // namespace engine
