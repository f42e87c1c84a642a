#pragma once

#include <string_view>

namespace xuhopsi {

// Run-time error numbers the program can raise.
enum ErrorNumber : int {
  kNoError = 0,
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kInputPastEndOfFile = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

// The fixed English message of a run-time error number ("" for an unknown number).
std::string_view errorMessage(int number);

}  // namespace xuhopsi
