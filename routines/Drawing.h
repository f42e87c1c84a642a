#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace xuhopsi {

// The text T on row Z, centred: column (80 - length) / 2, whole-number rounded.
void Zenttext(Platform& p, float Z, const std::string& T);
// A double-line frame, top row Y, left column X, width W, height H, blank inside.
void MACHFENSTER(Platform& p, float Y, float X, float W, float H);
// Screen rows 1 to 24 from the screen text S, row r in colour F[r] on 0. F is the row
// colour array with elements 0 to 25; missing elements are run-time error 9.
void FARBBILD(Platform& p, const std::string& S, const std::vector<float>& F);

}  // namespace xuhopsi
