#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
  std::ofstream(content + "/scenes/Roto.json")
      << R"({"objects": [{"name": "X", "components": [{"type": "NoSuchThing"}]}]})";
  const std::string env = "ENCIERRO_CONTENT=" + content + " ";
  const int status = std::system((env + ENCIERRO_EXECUTABLE + " --headless --frames 1 2>" + dir_ + "/err.txt").c_str());
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(readFile(dir_ + "/err.txt").find("NoSuchThing"), std::string::npos);
  EXPECT_EQ(runGame("--frames many"), 2);
}

}  // namespace

namespace {
TEST_F(HeadlessRun, AnInputScriptIsReadAndABrokenOneIsRefused) {
  std::ofstream(dir_ + "/ok.json")
      << R"({"events": [{"t": 0.1, "key": "W", "down": true}, {"t": 0.5, "key": "W", "down": false}]})";
  std::ofstream(dir_ + "/bad.json") << R"({"events": [{"t": 0.1, "key": "NoSuchKey", "down": true}]})";
  EXPECT_EQ(runGame("--headless --frames 60 --input " + dir_ + "/ok.json"), 0);
  EXPECT_NE(runGame("--headless --frames 60 --input " + dir_ + "/bad.json"), 0);
}
}  // namespace

namespace {

nlohmann::json report(const std::string& path) { return nlohmann::json::parse(readFile(path)); }

TEST_F(HeadlessRun, AFirstStartWritesTheConsentRecordAndTheReportFollowsTheFlow) {
  // Intro (7.3 s) → the menu: the start button, then play → the main building, from an empty profile.
  std::ofstream(dir_ + "/taps.json") << R"({"events": [
    {"t": 8.0, "touch": "down", "id": 1, "x": 640, "y": 350}, {"t": 8.05, "touch": "up", "id": 1},
    {"t": 8.6, "touch": "down", "id": 1, "x": 640, "y": 140}, {"t": 8.65, "touch": "up", "id": 1}]})";
  ASSERT_EQ(runGame("--headless --frames 620 --profile " + dir_ + " --level 2 --input " + dir_ + "/taps.json" +
                    " --watch Intro --watch NoSuchObject --report " + dir_ + "/r.json"),
            0);
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/data/anuncios_personalizados.dat"));
  const auto r = report(dir_ + "/r.json");
  EXPECT_TRUE(r["log"]["warning"].empty()) << r["log"];
  EXPECT_TRUE(r["log"]["error"].empty()) << r["log"];
  EXPECT_EQ(r["game"]["difficulty"], "Facil") << "the start panel's preselected difficulty";
  EXPECT_EQ(r["game"]["level"], 2);
  EXPECT_TRUE(r["objects"]["NoSuchObject"].is_null());
  std::vector<std::string> loaded;
  for (const auto& e : r["events"])
    if (e["event"] == "scene loaded") loaded.push_back(e["object"]);
  ASSERT_GE(loaded.size(), 3u) << r["events"];
  EXPECT_EQ(loaded[0], "Intro");
  EXPECT_EQ(loaded[1], "Menu");
  EXPECT_EQ(loaded[2], "Juego");
  EXPECT_EQ(r["scene"], "Juego");
}

TEST_F(HeadlessRun, ScriptedRunOptionsAreChecked) {
  for (const char* bad : {"--difficulty Imposible", "--level 7", "--level -1", "--watch"})
    EXPECT_EQ(runGame(std::string("--headless --frames 1 ") + bad), 2) << bad;
}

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
    for (std::size_t at = s.find('@'); at != std::string::npos; at = s.find('@', at + dir_.size()))
      s.replace(at, 1, dir_);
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
  // A report that cannot be written at the end (here a full device) fails the run.
  EXPECT_EQ(runGame("--headless --frames 2 --report /dev/full"), 1);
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
  const std::string command =
      "PATH=" + bin + " /bin/bash " + std::string(ENCIERRO_SOURCE_DIR) + "/scripts/install-deps.sh 2>" + err;
  const int status = std::system(command.c_str());
  EXPECT_NE(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
  const std::string said = readFile(err);
  EXPECT_NE(said.find("needs root"), std::string::npos) << said;
  EXPECT_NE(said.find("libbullet-dev"), std::string::npos) << said;
  EXPECT_EQ(said.find("command not found"), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/apt-get-ran"));
}

// A log line holds whatever bytes a file sent (here a settings file that is not UTF-8, quoted by
// the parser's message): the report is still valid JSON.
TEST_F(HeadlessRun, TheReportIsValidJsonWhateverBytesTheLogHolds) {
  std::filesystem::create_directories(dir_ + "/perfil/config");
  std::ofstream(dir_ + "/perfil/config/settings.json", std::ios::binary) << "{\"a\": \"\xff\xfe\"}";
  ASSERT_EQ(runGame("--headless --frames 2 --profile " + dir_ + "/perfil --report " + dir_ + "/r.json"), 0);
  const std::string report = readFile(dir_ + "/r.json");
  nlohmann::json parsed;
  ASSERT_NO_THROW(parsed = nlohmann::json::parse(report)) << report;
  ASSERT_FALSE(parsed["log"]["error"].empty());
  EXPECT_NE(parsed["log"]["error"][0].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << report;
}

// --scene takes a scene of the build list or a file inside the content folder by name; a file
// elsewhere only by a path that says so (absolute, or from "./" or "../"); and nothing that is
// not a regular file, which once hung the start.
TEST_F(HeadlessRun, SceneNamesStayInsideTheContentFolder) {
  std::ofstream(dir_ + "/Fuera.json") << R"({"objects": [{"name": "Fuera"}]})";
  ASSERT_EQ(::mkfifo((dir_ + "/Tubo.json").c_str(), 0600), 0);
  const std::string relative = std::filesystem::relative(dir_ + "/Fuera.json", ENCIERRO_CONTENT_DIR).string();
  ASSERT_EQ(relative.rfind("../", 0), 0u) << relative;
  const struct {
    std::string scene;
    int status;
    const char* says;
  } cases[] = {
      {"TestRoom", 0, ""},
      {"scenes/Intro.json", 0, ""},
      {dir_ + "/Fuera.json", 0, ""},
      {relative, 0, ""},  // "../": a path relative to where the game runs, given as such
      {"scenes/../" + relative, 1, "is not inside the content folder"},
      {dir_ + "/Tubo.json", 1, "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string command = std::string("cd ") + ENCIERRO_CONTENT_DIR + " && " + ENCIERRO_EXECUTABLE +
                                " --headless --frames 2 --scene '" + c.scene + "' 2>" + dir_ + "/err.txt";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), c.status) << readFile(dir_ + "/err.txt");
    EXPECT_NE(readFile(dir_ + "/err.txt").find(c.says), std::string::npos) << readFile(dir_ + "/err.txt");
  }
}
}  // namespace
