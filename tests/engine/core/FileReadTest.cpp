/*
 * Puts regular files, links, a FIFO, a folder and a device behind names in a temporary directory
 * and checks what FileRead::whole reports for them. The fixture makes a new directory for each
 * test and deletes it afterwards, so the tests share no files. Status, bytes and reason are
 * checked together.
 */
#include "engine/core/FileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using engine::FileRead;

namespace {

class FileReadTest : public ::testing::Test {
 protected:
  FileReadTest() {
    char pattern[] = "/tmp/encierro-fileread-XXXXXX";
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable array.
    dir_ = mkdtemp(pattern);
  }
  ~FileReadTest() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

// Whatever stands at the path, the read ends at once with what it is; nothing blocks on a FIFO or
// reads on for ever from a device.
TEST_F(FileReadTest, OnlyRegularFilesWithinTheLimitAreRead) {
  std::ofstream(dir_ + "/small") << "hola";
  std::ofstream(dir_ + "/big") << std::string(2000, 'x');
  std::ofstream(dir_ + "/empty");
  ASSERT_EQ(::mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir_ + "/folder");
  std::filesystem::create_symlink("/dev/zero", dir_ + "/zero");
  std::filesystem::create_symlink(dir_ + "/small", dir_ + "/link");
  // Links are followed and judged by their target: link gives small's bytes, zero is refused as a
  // device. The 2000 bytes of big exceed the limit of 1000, and none of them are returned.
  const struct {
    const char* name;
    FileRead::Status status;
    const char* bytes;
  } cases[] = {
      {"small", FileRead::Status::Ok, "hola"},
      {"link", FileRead::Status::Ok, "hola"},
      {"empty", FileRead::Status::Ok, ""},
      {"missing", FileRead::Status::Missing, ""},
      {"missing/below", FileRead::Status::Missing, ""},
      {"big", FileRead::Status::TooLarge, ""},
      {"fifo", FileRead::Status::Unreadable, ""},
      {"folder", FileRead::Status::Unreadable, ""},
      {"zero", FileRead::Status::Unreadable, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileRead r = FileRead::whole(dir_ + "/" + c.name, 1000);
    EXPECT_EQ(r.status, c.status) << r.reason;
    EXPECT_EQ(r.bytes, c.bytes);
    EXPECT_EQ(r.reason.empty(), c.status == FileRead::Status::Ok) << r.reason;
  }
}

TEST_F(FileReadTest, AFileThatMayNotBeReadIsUnreadableNotMissing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = dir_ + "/secret";
  std::ofstream(path) << "x";
  ::chmod(path.c_str(), 0);
  EXPECT_EQ(FileRead::whole(path, 100).status, FileRead::Status::Unreadable);
}

}  // namespace
