/*
 * Parses JSON text into a tree and prints a tree back as text. JsonParser is a recursive-descent
 * reader over one index, i_: value looks at the next character and hands over to object, array,
 * stringBody or number, each of which leaves i_ just behind what it took. A problem ends in fail,
 * which throws, so a half-read tree never reaches the caller. On the way out, writeTo chooses for
 * each container between one line, made by writeCompact, and one element per line.
 */
#include "tools/scenetool/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace scenetool {

namespace {
constexpr std::size_t kLineWidth = 110;

// Encodes one code point as one to four UTF-8 bytes, six bits in each continuation byte. 0xF1
// takes the second branch: 0xC0 | 3 and 0x80 | 0x31 give the bytes C3 B1.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void writeString(std::string& out, const std::string& s) {
  out += '"';
  for (const char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char* const kHex = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}
}  // namespace

// Good for one parse. It keeps references to the text and the name, so both must outlive it;
// Json::parse uses it as a temporary inside a single expression.
class JsonParser {
 public:
  JsonParser(const std::string& text, const std::string& name) : s_(text), name_(name) {}

  Json document() {
    Json v = value(0);
    skipSpace();
    if (i_ != s_.size()) fail("unexpected text after the value");
    return v;
  }

 private:
  static constexpr int kMaxDepth = 200;

  // Works out the position only when it is needed, by counting line ends up to i_. Columns count
  // bytes from 1, and i_ may already stand behind the offending character, as in stringBody, which
  // advances before it checks.
  [[noreturn]] void fail(const std::string& problem) const {
    std::size_t line = 1, column = 1;
    for (std::size_t k = 0; k < i_ && k < s_.size(); ++k) {
      if (s_[k] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw JsonError(name_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + problem);
  }
  void skipSpace() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  // Moves i_ only on a full match, so the caller can try one word after another. What follows the
  // word is not looked at here: in "truex" the x is refused later as unexpected text.
  bool literal(const char* word) {
    const std::string w(word);
    if (s_.compare(i_, w.size(), w) != 0) return false;
    i_ += w.size();
    return true;
  }
  Json value(int depth) {
    // Bounds the recursion, so deeply nested input ends in an error and not in an exhausted stack.
    // The outermost value has depth 0; depth 200 is still read and 201 is refused.
    if (depth > kMaxDepth) fail("nested too deeply");
    skipSpace();
    if (i_ >= s_.size()) fail("unexpected end of the text");
    const char c = s_[i_];
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') return Json::string(stringBody());
    if (literal("true")) return Json::boolean(true);
    if (literal("false")) return Json::boolean(false);
    if (literal("null")) return Json();
    if (c == '-' || (c >= '0' && c <= '9')) return number();
    fail(std::string("unexpected character '") + c + "'");
  }
  Json number() {
    const std::size_t start = i_;
    auto digits = [&] {
      const std::size_t from = i_;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
      return i_ > from;
    };
    if (s_[i_] == '-') ++i_;
    if (!digits()) fail("a number needs digits");
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      if (!digits()) fail("a number needs digits after the point");
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (!digits()) fail("a number needs digits in its exponent");
    }
    Json v;
    v.kind_ = Json::Kind::Number;
    // The source text is kept instead of a converted value, so 1.50 is written back as 1.50 and
    // not as 1.5.
    v.text_ = s_.substr(start, i_ - start);
    return v;
  }
  std::uint32_t hex4() {
    // Checked once for all four digits, so the reads in the loop stay inside the text.
    if (i_ + 4 > s_.size()) fail("a \\u escape needs four hex digits");
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = s_[i_++];
      v <<= 4;
      if (h >= '0' && h <= '9')
        v |= static_cast<std::uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f')
        v |= static_cast<std::uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        v |= static_cast<std::uint32_t>(h - 'A' + 10);
      else
        fail("a \\u escape needs four hex digits");
    }
    return v;
  }
  std::string stringBody() {
    ++i_;  // the opening quote
    std::string out;
    for (;;) {
      if (i_ >= s_.size()) fail("a text is not closed");
      const char c = s_[i_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) fail("a control character inside a text");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) fail("a text is not closed");
      const char e = s_[i_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t cp = hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (!literal("\\u")) fail("an unpaired surrogate in a \\u escape");
            const std::uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) fail("an unpaired surrogate in a \\u escape");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            fail("an unpaired surrogate in a \\u escape");
          }
          appendUtf8(out, cp);
          break;
        }
        default:
          fail(std::string("unknown escape \\") + e);
      }
    }
  }
  Json array(int depth) {
    ++i_;
    Json v = Json::array();
    skipSpace();
    if (i_ < s_.size() && s_[i_] == ']') {
      ++i_;
      return v;
    }
    // After a comma the loop asks for another value, so "[1,]" fails on the closing bracket.
    for (;;) {
      v.items_.push_back(value(depth + 1));
      skipSpace();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < s_.size() && s_[i_] == ']') {
        ++i_;
        return v;
      }
      fail("expected ',' or ']'");
    }
  }
  Json object(int depth) {
    ++i_;
    Json v = Json::object();
    skipSpace();
    if (i_ < s_.size() && s_[i_] == '}') {
      ++i_;
      return v;
    }
    for (;;) {
      skipSpace();
      if (i_ >= s_.size() || s_[i_] != '"') fail("expected a member name");
      std::string key = stringBody();
      // Refusing a repeated name keeps find, set and erase unambiguous, since they stop at the
      // first match.
      if (v.find(key)) fail("the member \"" + key + "\" appears twice");
      skipSpace();
      if (i_ >= s_.size() || s_[i_] != ':') fail("expected ':'");
      ++i_;
      v.members_.emplace_back(std::move(key), value(depth + 1));
      skipSpace();
      if (i_ < s_.size() && s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < s_.size() && s_[i_] == '}') {
        ++i_;
        return v;
      }
      fail("expected ',' or '}'");
    }
  }

  const std::string& s_;
  const std::string& name_;
  std::size_t i_ = 0;
};

Json Json::boolean(bool b) {
  Json v;
  v.kind_ = Kind::Bool;
  v.bool_ = b;
  return v;
}

Json Json::number(double d) {
  Json v;
  v.kind_ = Kind::Number;
  // Infinity and NaN have no JSON form, so they throw here and never reach the output. For finite
  // values to_chars gives the shortest text that reads back as the same double, which fits well
  // within the buffer.
  if (!std::isfinite(d)) throw JsonError("JSON has no number for " + std::to_string(d));
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
  v.text_.assign(buffer, result.ptr);
  return v;
}

Json Json::string(std::string s) {
  Json v;
  v.kind_ = Kind::String;
  v.text_ = std::move(s);
  return v;
}

Json Json::array() {
  Json v;
  v.kind_ = Kind::Array;
  return v;
}

Json Json::object() {
  Json v;
  v.kind_ = Kind::Object;
  return v;
}

// Converts the kept text on each call. Callers test isNumber first, since a kind without text
// simply gives 0.
double Json::asNumber() const { return std::strtod(text_.c_str(), nullptr); }

// The pointer leads into members_, so it holds only until a member is added to or erased from this
// object.
Json* Json::find(const std::string& key) {
  for (auto& [k, v] : members_)
    if (k == key) return &v;
  return nullptr;
}

const Json* Json::find(const std::string& key) const {
  for (const auto& [k, v] : members_)
    if (k == key) return &v;
  return nullptr;
}

// A replaced member keeps its place in the file order and a new one goes last, so an edit moves no
// other member.
void Json::set(const std::string& key, Json value) {
  if (Json* existing = find(key)) {
    *existing = std::move(value);
    return;
  }
  members_.emplace_back(key, std::move(value));
}

bool Json::erase(const std::string& key) {
  for (auto it = members_.begin(); it != members_.end(); ++it)
    if (it->first == key) {
      members_.erase(it);
      return true;
    }
  return false;
}

Json Json::parse(const std::string& text, const std::string& nameForErrors) {
  return JsonParser(text, nameForErrors).document();
}

void Json::writeCompact(std::string& out) const {
  switch (kind_) {
    case Kind::Null:
      out += "null";
      break;
    case Kind::Bool:
      out += bool_ ? "true" : "false";
      break;
    case Kind::Number:
      out += text_;
      break;
    case Kind::String:
      writeString(out, text_);
      break;
    case Kind::Array:
      out += '[';
      for (std::size_t k = 0; k < items_.size(); ++k) {
        if (k) out += ", ";
        items_[k].writeCompact(out);
      }
      out += ']';
      break;
    case Kind::Object:
      out += '{';
      for (std::size_t k = 0; k < members_.size(); ++k) {
        // Non-empty objects are padded inside the braces and arrays are not: { "a": 1 } but [1,
        // 2]. An empty object gives {}.
        out += k ? ", " : " ";
        writeString(out, members_[k].first);
        out += ": ";
        members_[k].second.writeCompact(out);
      }
      out += members_.empty() ? "}" : " }";
      break;
  }
}

void Json::writeTo(std::string& out, int indent) const {
  std::string compact;
  writeCompact(compact);
  // The width already used on the current line, counted from the last line break in out, or from
  // its start when there is none. It includes the indentation and the member name written just
  // before.
  const std::size_t column = out.size() - (out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1);
  const bool container = kind_ == Kind::Array || kind_ == Kind::Object;
  // The compact form is tried first and dropped when too long. At column 20 a container of 90
  // bytes stays on the line and one of 91 is split. Texts and numbers are never split, however
  // long.
  if (!container || column + compact.size() <= kLineWidth) {
    out += compact;
    return;
  }
  const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
  const std::string outer(static_cast<std::size_t>(indent), ' ');
  if (kind_ == Kind::Array) {
    out += "[\n";
    for (std::size_t k = 0; k < items_.size(); ++k) {
      out += inner;
      items_[k].writeTo(out, indent + 2);
      out += k + 1 < items_.size() ? ",\n" : "\n";
    }
    out += outer + "]";
    return;
  }
  out += "{\n";
  for (std::size_t k = 0; k < members_.size(); ++k) {
    out += inner;
    writeString(out, members_[k].first);
    out += ": ";
    members_[k].second.writeTo(out, indent + 2);
    out += k + 1 < members_.size() ? ",\n" : "\n";
  }
  out += outer + "}";
}

std::string Json::write() const {
  std::string out;
  writeTo(out, 0);
  out += '\n';
  return out;
}

}  // namespace scenetool
