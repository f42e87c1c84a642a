/*
 * Passes file operations on to files_ and reports a nonzero result through runtimeError at the
 * caller's place. When the user chooses to go on, control returns here and the method ends
 * normally with whatever files_ left in its output; otherwise ProgramEnd passes through.
 */
#include <new>

#include "Platform.h"
#include "RuntimeError.h"
#include "WholeNumber.h"

namespace xuhopsi {

void Platform::openFile(std::string_view name, FileMode mode, int fileNumber, Where where) {
  if (const int error = files_.open(name, mode, fileNumber)) runtimeError(error, where);
}

void Platform::closeFile(int fileNumber, Where where) {
  if (const int error = files_.close(fileNumber)) runtimeError(error, where);
}

void Platform::closeAllFiles(Where where) {
  // One box at most appears, for the first error, even if several files fail.
  if (const int error = files_.closeAll()) runtimeError(error, where);
}

void Platform::readTextItem(int fileNumber, std::string& variable, Where where) {
  if (const int error = files_.readTextItem(fileNumber, variable)) runtimeError(error, where);
}

void Platform::readNumberItem(int fileNumber, float& variable, Where where) {
  if (const int error = files_.readNumberItem(fileNumber, variable)) runtimeError(error, where);
}

void Platform::writeLine(int fileNumber, std::string_view text, Where where) {
  if (const int error = files_.writeLine(fileNumber, text)) runtimeError(error, where);
}

void Platform::readBytes(int fileNumber, float position, std::string& variable, Where where) {
  if (const int error = files_.readBytes(fileNumber, wholeNumber(position), variable))
    runtimeError(error, where);
}

void Platform::writeBytes(int fileNumber, float position, std::string_view bytes, Where where) {
  int error;
  try {
    error = files_.writeBytes(fileNumber, wholeNumber(position), bytes);
  } catch (const std::bad_alloc&) {
    // Growing the file to a far position can exhaust memory. outOfMemory does not return, so error
    // is always set when it is tested below.
    outOfMemory();
  }
  if (error) runtimeError(error, where);
}

bool Platform::endOfFile(int fileNumber, Where where) {
  bool atEnd = true;
  if (const int error = files_.endOfFile(fileNumber, atEnd)) runtimeError(error, where);
  return atEnd;
}

void Platform::deleteFile(std::string_view name, Where where) {
  if (const int error = files_.remove(name)) runtimeError(error, where);
}

float Platform::fileLength(int fileNumber, Where where) {
  std::int64_t bytes = 0;
  if (const int error = files_.length(fileNumber, bytes)) runtimeError(error, where);
  // A float holds whole numbers exactly only up to 16777216; a length of 16777217 comes back as
  // 16777216.
  return static_cast<float>(bytes);
}

bool Platform::fileIsOpen(int fileNumber) const { return files_.isOpen(fileNumber); }

}  // namespace xuhopsi
