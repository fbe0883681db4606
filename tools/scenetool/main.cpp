// scenetool: the level builders' authoring commands over scene files (see SceneEdit.h).
#include <iostream>
#include <string>
#include <vector>

#include "tools/scenetool/SceneEdit.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return scenetool::run(args, std::cout, std::cerr);
}
