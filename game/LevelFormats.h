#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace xuhopsi {

// The one reader of the level file formats, for the level load, the end screen and the
// editor load. `where` names the caller's statement in the error box.

// A screen text, the layout of a level file and of the end screen file, read on file
// number 1: `screenText` becomes 1920 blanks and then takes the file's first 1920 bytes,
// those past its end as 0. A missing file is created empty.
void readScreenText(Platform& p, std::string_view fileName, std::string& screenText,
                    Platform::Where where = Platform::Where::current());

// The count at `position` (from 1, made whole) of the directory line: the code of its byte.
// A position outside the line gives the empty text, whose code is run-time error 5 and 0.
float directoryCount(Platform& p, const std::string& line, float position,
                     Platform::Where where = Platform::Where::current());

}  // namespace xuhopsi
