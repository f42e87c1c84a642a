// A small program on the real window backend whose behaviour the first argument picks;
// the window tests drive it with xdotool and read what it prints on standard output.
//   cells FOLDER  three screens that hold every code in every foreground colour and a
//                 fourth of blinking cells, each saved as FOLDER/pageN.cells; a key goes
//                 to the next; then waits
//   keys          prints "listening", then every key code as "code" and its bytes in
//                 hex, and the number of key presses at the end ("presses N"); F2
//                 gives "ab"; F12 ends
//   box           two run-time errors; prints "went on" after each Yes
//   memory        runs out of memory: the critical box, then the end
//   tone          a 440 Hz tone of one second, a pause, then 440 Hz and 880 Hz half a
//                 second each; ends when they have played
//   still         the screen unchanged until the window closes
//   save [box]    writes "new bytes" to SAVED.TXT of its folder, which holds them once
//                 the file is closed; prints "written", then polls keys for ever (with
//                 "box": shows an error box instead, which it never leaves)
#include <cstdio>
#include <mutex>
#include <new>
#include <string>
#include <string_view>

#include "platform/ProgramEnd.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/window/WindowMain.h"

namespace xuhopsi {
namespace {

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The pictures the window shows, set by the program thread.
class ShownPicture {
 public:
  void set(const ScreenPicture& picture) {
    std::lock_guard lock(mutex_);
    const auto version = picture_.version + 1;
    picture_ = picture;
    picture_.version = version;
  }
  ScreenPicture get() const {
    std::lock_guard lock(mutex_);
    return picture_;
  }

 private:
  mutable std::mutex mutex_;
  ScreenPicture picture_;
};

ShownPicture shown;

// Page `page` of the 4096 pairs of code and foreground colour, on backgrounds that vary.
ScreenPicture combinationPage(int page) {
  ScreenPicture picture;
  for (int i = 0; i < static_cast<int>(picture.cells.size()); ++i) {
    const int k = (page * static_cast<int>(picture.cells.size()) + i) % 4096;
    const int foreground = k / 256;
    const int background = (k / 16 + page) % 8;
    picture.cells[static_cast<std::size_t>(i)] = {
        static_cast<std::uint8_t>(k % 256),
        static_cast<std::uint8_t>(foreground | background << 4)};
  }
  return picture;
}

void waitForCode(Platform& platform) {
  for (;;) {
    platform.backend().deliverKeys(platform.keys());
    if (!platform.keys().poll().empty()) return;
    platform.backend().sleepSeconds(0.005);
  }
}

void showCells(Platform& platform, const std::string& folder) {
  for (int page = 0; page < 4; ++page) {
    ScreenPicture picture = combinationPage(page);
    if (page == 3)  // every other cell blinks
      for (std::size_t i = 0; i < picture.cells.size(); i += 2) picture.cells[i].attribute |= 0x80;
    writeCellFile(picture, folder + "/page" + std::to_string(page) + ".cells");
    shown.set(picture);
    say("page " + std::to_string(page));
    waitForCode(platform);
  }
  say("done");
  for (;;) platform.backend().sleepSeconds(1);
}

void echoKeys(Platform& platform) {
  platform.keys().setFunctionKeyText(2, "ab");
  const KeyCode end = scanKey(scan::kF12);
  say("listening");
  for (;;) {
    platform.backend().deliverKeys(platform.keys());
    const KeyCode code = platform.keys().poll();
    if (code.empty()) {
      platform.backend().sleepSeconds(0.002);
      continue;
    }
    std::string line = "code";
    for (const char byte : code) {
      char hex[4];
      std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(byte));
      line += hex;
    }
    say(line);
    if (code == end) {
      say("presses " + std::to_string(platform.keys().pressCount()));
      throw ProgramEnd{0};
    }
  }
}

void askTwice(Platform& platform) {
  platform.runtimeError(5);
  say("went on");
  platform.runtimeError(53);
  say("went on");
}

void saveThenWait(Platform& platform, bool box) {
  platform.openFile("SAVED.TXT", FileMode::Output, 1);
  platform.writeLine(1, "new bytes");
  say("written");
  if (box) platform.runtimeError(5);
  for (;;) platform.keyPoll();
}

void playTones(Platform& platform) {
  Backend& backend = platform.backend();
  const auto playOut = [&] {
    while (backend.queuedSeconds() > 0) backend.sleepSeconds(0.01);
    backend.sleepSeconds(0.3);  // the device's own buffer and a gap
  };
  backend.queueTone(440, 18.2 / 18.2);
  playOut();
  backend.queueTone(440, 0.5);
  backend.queueTone(880, 0.5);
  playOut();
  say("played");
  throw ProgramEnd{0};
}

}  // namespace
}  // namespace xuhopsi

int main(int argc, char** argv) {
  using namespace xuhopsi;
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string folder = argc > 2 ? argv[2] : ".";
  WindowOptions options;
  options.pictureSource = [] { return shown.get(); };
  return runInWindow(
      argc, argv,
      [&](Platform& platform) {
        if (mode == "cells") showCells(platform, folder);
        if (mode == "keys") echoKeys(platform);
        if (mode == "box") askTwice(platform);
        if (mode == "memory") throw std::bad_alloc();
        if (mode == "tone") playTones(platform);
        if (mode == "save") saveThenWait(platform, folder == "box");
        say("ready");
        for (;;) platform.backend().sleepSeconds(1);
      },
      options);
}
