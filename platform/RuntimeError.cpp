/*
 * Turns a run-time error number into its message with a plain switch. The messages are string
 * literals, so the returned view stays valid for the whole run and the caller has nothing to free.
 */
#include "RuntimeError.h"

namespace xuhopsi {

std::string_view errorMessage(int number) {
  switch (number) {
    case kIllegalFunctionCall: return "Illegal function call";
    case kOverflow: return "Overflow";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kBadFileNameOrNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kBadFileMode: return "Bad file mode";
    case kFileAlreadyOpen: return "File already open";
    case kInputPastEndOfFile: return "Input past end of file";
    case kBadRecordNumber: return "Bad record number";
    case kBadFileName: return "Bad file name";
    case kDeviceUnavailable: return "Device unavailable";
    case kPermissionDenied: return "Permission denied";
    case kPathFileAccessError: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    // kNoError ends here too, so an empty message does not tell it from an unknown number.
    default: return "";
  }
}

}  // namespace xuhopsi
