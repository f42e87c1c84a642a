// Texts typed at the editor's load and save prompts name a level file inside the working
// folder or nothing at all: every one ends in the refusal or in a run-time error box, or
// in a file of the working folder, and nothing beside the folder is opened, made or
// removed (watched with inotify on the folder around it and on /etc).
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/MainProgram.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/HeadlessGame.h"
#include "support/WorkingFolder.h"

namespace xuhopsi {
namespace {

namespace fs = std::filesystem;

// Events on names beside the working folder, or on "x" in /etc.
class OutsideWatch {
 public:
  OutsideWatch(const fs::path& around, const std::string& workName) : workName_(workName) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    constexpr std::uint32_t kAll = IN_ALL_EVENTS;
    around_ = ::inotify_add_watch(fd_, around.c_str(), kAll);
    etc_ = ::inotify_add_watch(fd_, "/etc", IN_CREATE | IN_OPEN | IN_DELETE | IN_MODIFY);
  }
  ~OutsideWatch() { ::close(fd_); }
  OutsideWatch(const OutsideWatch&) = delete;
  OutsideWatch& operator=(const OutsideWatch&) = delete;

  bool watching() const { return fd_ >= 0 && around_ >= 0; }

  // The names touched since the last call.
  std::vector<std::string> touched() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) break;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const std::string name = event->len > 0 ? event->name : "";
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        // The working folder itself is looked into; that is inside.
        if (event->wd == around_ && (name == workName_ || name.empty())) continue;
        if (event->wd == etc_ && name.rfind('x', 0) != 0) continue;
        names.push_back((event->wd == etc_ ? "/etc/" : "../") + name);
      }
    }
    return names;
  }

 private:
  std::string workName_;
  int fd_ = -1;
  int around_ = -1;
  int etc_ = -1;
};

class EditorTypedNames : public ::testing::Test {
 protected:
  EditorTypedNames() {
    fs::create_directory(work_);
    std::ofstream(around_ / "x") << "beside the working folder\n";
    std::ofstream(around_ / "x.lev") << "beside the working folder\n";
    std::ofstream(work_ / "hups.vzs", std::ios::binary) << std::string(400, '\x05') << "\r\n";
  }
  struct Outcome {
    bool refused = false;             // the refusal message showed on row 1
    std::vector<int> errors;          // the run-time errors reported
    std::vector<std::string> inside;  // names made in the working folder
    std::vector<std::string> outside;
  };

  // Runs the load or the save with `typed` at its prompt, each byte one key.
  Outcome run(Section section, const std::string& typed) {
    Outcome outcome;
    HeadlessGame headless({work_, "EDIT", "xuhopsi"});
    HeadlessBackend& backend = headless.backend;
    Platform& platform = headless.platform();
    Game& g = headless.game();
    runSection(g, Section::ProgramStart);
    g.v.HERZEN = 1;  // counts the save stores, so that it goes on to the files
    g.v.RAUTEN = 2;
    const std::vector<std::string> before = names();
    backend.onKeyLook = [&] {
      if (!outcome.refused && rowOne(platform).find("Unzul") != std::string::npos)
        outcome.refused = true;
    };
    double t = backend.typeTextAt(0.01, 0.02, typed);
    backend.typeTextAt(t, 0.02, "\r");
    backend.stopAt(t + 30);
    OutsideWatch watch(around_, "work");
    EXPECT_TRUE(watch.watching());
    try {
      runSection(g, section);
    } catch (const RunStopped&) {
      ADD_FAILURE() << "the section did not end";
    } catch (const ProgramEnd&) {
    }
    platform.closeAllFiles();
    outcome.outside = watch.touched();
    for (const auto& box : backend.errorBoxes)
      outcome.errors.push_back(std::atoi(box.title.c_str() + box.title.find('#') + 1));
    for (const std::string& name : names()) {
      if (std::find(before.begin(), before.end(), name) == before.end())
        outcome.inside.push_back(name);
    }
    for (const std::string& name : outcome.inside) fs::remove(work_ / name);
    return outcome;
  }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(work_))
      found.push_back(entry.path().filename());
    return found;
  }
  static std::string rowOne(Platform& p) {
    std::string row;
    for (int c = 1; c <= 80; ++c) row += static_cast<char>(p.screen().cell(1, c).code);
    return row;
  }

  WorkingFolder workingFolder_{"names"};
  const fs::path around_ = workingFolder_.path();  // the folder around the working folder
  const fs::path work_ = around_ / "work";
};

enum class Ends { Refused, ErrorBox, FileInside };

struct TypedCase {
  const char* label;
  std::string typed;
  Ends ends;
};

// Each text alone fails the range test; after a "1" it passes it and names a file.
std::vector<TypedCase> typedCases() {
  const std::vector<std::pair<const char*, std::string>> texts{
      {"empty", ""},
      {"dot", "."},
      {"dot dot", ".."},
      {"up and x", "../x"},
      {"up twice", "/../../x"},
      {"etc", "/etc/x"},
      {"a/b", "a/b"},
      {"a\\b", "a\\b"},
      {"NUL", std::string("a\0b", 3)},
      {"control bytes", "\x01\x02\x03\x06\x0e\x1b\x7f"},
      {"300 characters", std::string(300, 'a')}};
  std::vector<TypedCase> cases;
  for (const auto& [label, text] : texts) cases.push_back({label, text, Ends::Refused});
  for (const auto& [label, text] : texts) {
    // "1", "1." and "1.." name hups1.lev, hups1..lev and hups1...lev in the folder.
    const bool plainName = text.find_first_not_of('.') == std::string::npos;
    cases.push_back({label, "1" + text, plainName ? Ends::FileInside : Ends::ErrorBox});
  }
  return cases;
}

TEST_F(EditorTypedNames, LoadAndSaveTouchNothingOutsideTheWorkingFolder) {
  for (const Section section : {Section::EditorLoad, Section::EditorSave}) {
    const char* which = section == Section::EditorLoad ? "load" : "save";
    for (const TypedCase& c : typedCases()) {
      SCOPED_TRACE(std::string(which) + " of " + (c.ends == Ends::Refused ? "" : "1 + ") + c.label);
      const Outcome outcome = run(section, c.typed);
      EXPECT_TRUE(outcome.outside.empty()) << outcome.outside.front();
      EXPECT_EQ(outcome.refused, c.ends == Ends::Refused);
      if (c.ends == Ends::ErrorBox) {
        // A bad name (64), or one too long for the file system (75); then the unopened
        // file number (52). Nothing is made.
        ASSERT_FALSE(outcome.errors.empty());
        EXPECT_TRUE(outcome.errors.front() == 64 || outcome.errors.front() == 75)
            << outcome.errors.front();
      } else {
        EXPECT_TRUE(outcome.errors.empty());
      }
      if (c.ends == Ends::FileInside) {
        EXPECT_EQ(outcome.inside, std::vector<std::string>{"hups" + c.typed + ".lev"});
      } else {
        EXPECT_TRUE(outcome.inside.empty()) << outcome.inside.front();
      }
    }
  }
  // The files beside the working folder are as they were.
  std::ifstream in(around_ / "x");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "beside the working folder\n");
}

}  // namespace
}  // namespace xuhopsi
