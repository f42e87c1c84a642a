/*
 * Passes each file operation of the program to NumberedFiles and turns the error number it returns
 * into a report. Most go through report, which shows the error box and gives whether the step
 * succeeded; endOfFile and fileLength return a value, so they call runtimeError themselves.
 */
#include <new>

#include "Platform.h"
#include "RuntimeError.h"
#include "WholeNumber.h"

namespace xuhopsi {

bool Platform::openFile(std::string_view name, FileMode mode, int fileNumber, Where where) {
  return report(files_.open(name, mode, fileNumber), where);
}

bool Platform::closeFile(int fileNumber, Where where) {
  return report(files_.close(fileNumber), where);
}

bool Platform::closeAllFiles(Where where) { return report(files_.closeAll(), where); }

bool Platform::readTextItem(int fileNumber, std::string& variable, Where where) {
  return report(files_.readTextItem(fileNumber, variable), where);
}

bool Platform::readNumberItem(int fileNumber, float& variable, Where where) {
  return report(files_.readNumberItem(fileNumber, variable), where);
}

bool Platform::writeLine(int fileNumber, std::string_view text, Where where) {
  return report(files_.writeLine(fileNumber, text), where);
}

bool Platform::readBytes(int fileNumber, float position, std::string& variable, Where where) {
  return report(files_.readBytes(fileNumber, wholeNumber(position), variable), where);
}

bool Platform::writeBytes(int fileNumber, float position, std::string_view bytes, Where where) {
  int error;
  // Written bytes wait in memory until the close, so a long run of writes can exhaust it.
  // outOfMemory does not return, so error is set whenever report is reached.
  try {
    error = files_.writeBytes(fileNumber, wholeNumber(position), bytes);
  } catch (const std::bad_alloc&) {
    outOfMemory();
  }
  return report(error, where);
}

bool Platform::endOfFile(int fileNumber, Where where) {
  bool atEnd = true;
  if (const int error = files_.endOfFile(fileNumber, atEnd)) runtimeError(error, where);
  // After an error this is true, so a loop that reads until the end stops.
  return atEnd;
}

bool Platform::deleteFile(std::string_view name, Where where) {
  return report(files_.remove(name), where);
}

float Platform::fileLength(int fileNumber, Where where) {
  std::int64_t bytes = 0;
  if (const int error = files_.length(fileNumber, bytes)) runtimeError(error, where);
  // A float holds whole numbers exactly up to 16777216; a longer length may be rounded.
  return static_cast<float>(bytes);
}

bool Platform::fileIsOpen(int fileNumber) const { return files_.isOpen(fileNumber); }

bool Platform::fileHoldsBytes(std::string_view name) const { return files_.holdsBytes(name); }

void Platform::peekTextItem(std::string_view name, std::string& item) const {
  files_.peekTextItem(name, item);
}

bool Platform::report(int error, Where where) {
  // Returns only if the user chooses to go on; otherwise ProgramEnd passes through the calling
  // operation.
  if (error != kNoError) runtimeError(error, where);
  return error == kNoError;
}

}  // namespace xuhopsi
