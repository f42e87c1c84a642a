#pragma once

#include <cstdint>
#include <filesystem>
#include <source_location>
#include <string>
#include <string_view>

#include "Backend.h"
#include "KeyBuffer.h"
#include "KeyCode.h"
#include "NumberedFiles.h"
#include "TextScreen.h"

namespace xuhopsi {

// The one interface that the routines and the main program call: text screen, key
// buffer, numbered files, text operations that can fail, tones, delay, command line,
// restart, end prompt and the run-time error report.
//
// A failing operation reports its run-time error in the error box before it returns
// (it is one statement of the program); it then gives 0 or the empty text. Yes in the
// box goes on; No ends the program by throwing ProgramEnd. `where` names the failing
// statement for the box and is filled in at the call.
class Platform {
 public:
  using Where = std::source_location;

  struct Settings {
    std::filesystem::path workingFolder;      // the program's own folder
    std::string commandLine;                  // the arguments joined by single blanks
    std::string programFileName = "xuhopsi";  // shown in the error box title
    double machineMemoryBytes = 0;            // the machine's physical memory when 0
  };

  Platform(Backend& backend, Settings settings);

  // A key poll that finds the buffer empty while the program waits gives up the processor
  // this long: it sets the length of a keyboard drain (PAUSE) and keeps waiting loops from
  // burning a core. A poll waits when neither the screen nor the cursor has changed since
  // the poll before; one made while drawing (the title ticker's slide) does not pause.
  static constexpr double kIdlePollSeconds = 0.001;

  // --- text screen -------------------------------------------------------------
  void setColours(float foreground, float background, Where where = Where::current());
  void setCursor(float row, float column, Where where = Where::current());
  // One print item under the fit rule, ending with a line break when asked.
  void print(std::string_view text, bool lineBreak = false);
  // A number item: its number text and one blank.
  void printNumber(float value, bool lineBreak = false);
  void clearScreen();
  int screenRead(float row, float column, Where where = Where::current());

  // --- key buffer --------------------------------------------------------------
  KeyCode keyPoll();
  // Waits (looking every 10 ms) for a key code and gives its first byte.
  int keyWait();
  // Returns after `seconds` or at the first key going down; the key stays waiting.
  void timedKeyWait(float seconds, Where where = Where::current());
  void setFunctionKeyText(int key, std::string_view text, Where where = Where::current());
  // Prompted input: the prompt, "? ", and an entry edited with the cursor shown.
  void inputText(std::string_view prompt, std::string& variable);
  void inputNumber(std::string_view prompt, float& variable);

  // --- numbered files ----------------------------------------------------------
  // Each operation gives whether it succeeded, for a step that rests on an earlier one.
  bool openFile(std::string_view name, FileMode mode, int fileNumber,
                Where where = Where::current());
  // A file whose write-back fails is reported here; it is closed all the same.
  bool closeFile(int fileNumber, Where where = Where::current());
  bool closeAllFiles(Where where = Where::current());
  bool readTextItem(int fileNumber, std::string& variable, Where where = Where::current());
  bool readNumberItem(int fileNumber, float& variable, Where where = Where::current());
  bool writeLine(int fileNumber, std::string_view text, Where where = Where::current());
  bool readBytes(int fileNumber, float position, std::string& variable,
                 Where where = Where::current());
  bool writeBytes(int fileNumber, float position, std::string_view bytes,
                  Where where = Where::current());
  bool endOfFile(int fileNumber, Where where = Where::current());
  bool deleteFile(std::string_view name, Where where = Where::current());
  // Bytes in an open file (any mode); 52 and 0 when the number is not open.
  float fileLength(int fileNumber, Where where = Where::current());
  // Whether a file number is open; never an error.
  bool fileIsOpen(int fileNumber) const;
  // Whether the named file is a regular file holding at least one byte; never an error.
  bool fileHoldsBytes(std::string_view name) const;
  // The named file's first text item as read text item gives it, for a step that must know
  // what a later read will find; no file number, never an error: `item` stays as it was
  // when the file cannot be opened for input.
  void peekTextItem(std::string_view name, std::string& item) const;

  // Whether a table of that many bytes can be made: at most half of the machine's memory,
  // whatever an overcommitting system would promise.
  bool tableFits(double bytes) const;

  // --- text operations that can fail -------------------------------------------
  std::string characterOf(float code, Where where = Where::current());
  int codeOf(std::string_view text, Where where = Where::current());

  // --- command line, tones, delay ----------------------------------------------
  const std::string& commandLine() const { return settings_.commandLine; }
  void tone(float frequency, float clockTicks, Where where = Where::current());
  void beep();
  void delay(float seconds, Where where = Where::current());

  // --- program end -------------------------------------------------------------
  // The platform's part of the restart; the main program empties its own variables.
  void restart();
  [[noreturn]] void endPrompt();
  [[noreturn]] void outOfMemory();

  // Reports run-time error `number` in the error box; returns after Yes.
  void runtimeError(int number, Where where = Where::current());

  // --- for backends and tests ----------------------------------------------------
  TextScreen& screen() { return screen_; }
  KeyBuffer& keys() { return keys_; }
  Backend& backend() { return backend_; }
  NumberedFiles& files() { return files_; }

 private:
  // Reports a run-time error number other than 0; whether there was none.
  bool report(int error, Where where);

  Backend& backend_;
  Settings settings_;
  TextScreen screen_;
  KeyBuffer keys_;
  NumberedFiles files_;
  TextScreen::DrawMark drawMarkAtLastPoll_;
};

}  // namespace xuhopsi
