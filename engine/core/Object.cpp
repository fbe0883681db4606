/*
 * Gives each object an id and a token that its destructor empties.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t nextId = 1;
}

Object::Object() : token_(std::make_shared<Token>(Token{this})), id_(nextId++) {}

Object::~Object() { token_->target = nullptr; }

}  // namespace engine
