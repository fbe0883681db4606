#pragma once
// swipe: the level list's page selector. So far only the list position that the level descriptions
// follow; the paging itself is still to come.
#include "engine/scene/Component.h"

class swipe : public engine::Component {
 public:
  float scroll_pos = 0;  // the list position the selector aims at, 0 (first page) to 1 (last)
};
