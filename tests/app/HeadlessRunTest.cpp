#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int runGame(const std::string& args) {
  const std::string command = std::string(ENCIERRO_EXECUTABLE) + " " + args + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HeadlessRun : public ::testing::Test {
 protected:
  HeadlessRun() {
    char pattern[] = "/tmp/encierro-run-test-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  ~HeadlessRun() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

TEST_F(HeadlessRun, TwoRunsWithTheSameArgumentsWriteTheSameReport) {
  ASSERT_EQ(runGame("--headless --frames 120 --seed 3 --report " + dir_ + "/a.json"), 0);
  ASSERT_EQ(runGame("--headless --frames 120 --seed 3 --report " + dir_ + "/b.json"), 0);
  const std::string a = readFile(dir_ + "/a.json");
  EXPECT_NE(a.find("\"frames\": 120"), std::string::npos) << a;
  EXPECT_NE(a.find("\"stateHash\""), std::string::npos) << a;
  EXPECT_EQ(a, readFile(dir_ + "/b.json"));
}

TEST_F(HeadlessRun, ABrokenSceneOrBadOptionsExitNonZero) {
  const std::string content = dir_ + "/content";
  std::filesystem::create_directories(content + "/scenes");
  std::ofstream(content + "/build.json") << R"({"scenes": ["scenes/Roto.json"]})";
  std::ofstream(content + "/scenes/Roto.json") << R"({"objects": [{"name": "X", "components": [{"type": "NoSuchThing"}]}]})";
  const std::string env = "ENCIERRO_CONTENT=" + content + " ";
  const int status = std::system((env + ENCIERRO_EXECUTABLE + " --headless --frames 1 2>" + dir_ + "/err.txt").c_str());
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(readFile(dir_ + "/err.txt").find("NoSuchThing"), std::string::npos);
  EXPECT_EQ(runGame("--frames many"), 2);
}

}  // namespace

namespace {
TEST_F(HeadlessRun, AnInputScriptIsReadAndABrokenOneIsRefused) {
  std::ofstream(dir_ + "/ok.json") << R"({"events": [{"t": 0.1, "key": "W", "down": true}, {"t": 0.5, "key": "W", "down": false}]})";
  std::ofstream(dir_ + "/bad.json") << R"({"events": [{"t": 0.1, "key": "NoSuchKey", "down": true}]})";
  EXPECT_EQ(runGame("--headless --frames 60 --input " + dir_ + "/ok.json"), 0);
  EXPECT_NE(runGame("--headless --frames 60 --input " + dir_ + "/bad.json"), 0);
}
}  // namespace

namespace {

// Asked-for files that a run could not deliver are refused before it starts, with the reason.
struct OutputCase {
  const char* name;
  std::string args;  // after --frames 2; @ stands for the test's folder
  const char* message;
};

TEST_F(HeadlessRun, OutputsThatCannotBeWrittenAreRefusedBeforeTheRun) {
  const OutputCase cases[] = {
      {"report into a missing folder", "--headless --report @/nada/r.json", "the folder @/nada does not exist"},
      {"screenshot of a headless run", "--headless --screenshot @/s.png", "a --headless run draws no frame"},
      {"screenshot into a missing folder", "--screenshot @/nada/s.png", "the folder @/nada does not exist"},
      {"report onto a folder", "--headless --report @", "@: this is a folder, not a file"},
  };
  auto fill = [&](std::string s) {
    for (std::size_t at = s.find('@'); at != std::string::npos; at = s.find('@', at + dir_.size())) s.replace(at, 1, dir_);
    return s;
  };
  for (const OutputCase& c : cases) {
    const std::string err = dir_ + "/err.txt";
    const std::string command = std::string(ENCIERRO_EXECUTABLE) + " --frames 2 " + fill(c.args) + " 2>" + err;
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << c.name;
    EXPECT_NE(readFile(err).find(fill(c.message)), std::string::npos) << c.name << ": " << readFile(err);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/nada"));
  EXPECT_EQ(runGame("--headless --frames 2 --report " + dir_ + "/r.json"), 0) << "an existing folder";
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/r.json"));
}

// The installer, run by a user who is not root on a system without sudo, names what to install.
TEST_F(HeadlessRun, TheInstallerWithoutRootOrSudoNamesTheMissingPackages) {
  const std::string bin = dir_ + "/bin";
  std::filesystem::create_directories(bin);
  // Nothing is installed, the user is not root, and there is no sudo on the PATH.
  std::ofstream(bin + "/dpkg-query") << "#!/bin/sh\nexit 1\n";
  std::ofstream(bin + "/id") << "#!/bin/sh\necho 1000\n";
  std::ofstream(bin + "/apt-get") << "#!/bin/sh\ntouch " << dir_ << "/apt-get-ran\n";
  for (const char* f : {"dpkg-query", "id", "apt-get"})
    std::filesystem::permissions(bin + "/" + f, std::filesystem::perms::owner_all);
  std::filesystem::create_symlink("/bin/grep", bin + "/grep");
  const std::string err = dir_ + "/err.txt";
  const std::string command = "PATH=" + bin + " /bin/bash " + std::string(ENCIERRO_SOURCE_DIR) +
                              "/scripts/install-deps.sh 2>" + err;
  const int status = std::system(command.c_str());
  EXPECT_NE(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
  const std::string said = readFile(err);
  EXPECT_NE(said.find("needs root"), std::string::npos) << said;
  EXPECT_NE(said.find("libbullet-dev"), std::string::npos) << said;
  EXPECT_EQ(said.find("command not found"), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/apt-get-ran"));
}

}  // namespace
