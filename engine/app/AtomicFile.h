#pragma once
// Replaces a file so that a crash or a full disk never leaves it half written: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and the temporary file is renamed over
// the old one. The folder is made when missing. The temporary file is new and of this writer alone
// (made exclusively, without following links); a link at `path` itself is replaced, not followed.
#include <string>
#include <string_view>

namespace engine {

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace engine
