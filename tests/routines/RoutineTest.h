#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/WorkingFolder.h"

namespace xuhopsi {

// A platform on the headless backend with a working folder of its own.
class RoutineTest : public ::testing::Test {
 protected:
  // Every cell of the screen holds `c`, the cursor goes back to (1, 1).
  void fillScreen(char c) {
    for (int row = 1; row <= TextScreen::kRows; ++row) {
      p_.setCursor(static_cast<float>(row), 1);
      p_.print(std::string(TextScreen::kColumns, c));
    }
    p_.setCursor(1, 1);
  }

  // The codes of a row, columns 1 to 80.
  std::string rowText(int row) {
    std::string text;
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      text += static_cast<char>(p_.screen().read(row, column));
    }
    return text;
  }

  int foregroundAt(int row, int column) { return p_.screen().cell(row, column).attribute & 0x0F; }

  std::filesystem::path pathOf(const std::string& name) const { return folder_ / name; }

  void writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(pathOf(name), std::ios::binary);
    out << bytes;
  }

  std::optional<std::string> fileBytes(const std::string& name) const {
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Error numbers of the boxes shown so far, read from their titles.
  std::vector<int> errorNumbers() const {
    std::vector<int> numbers;
    for (const auto& box : backend_.errorBoxes) {
      const auto hash = box.title.find('#');
      numbers.push_back(hash == std::string::npos ? -1 : std::atoi(box.title.c_str() + hash + 1));
    }
    return numbers;
  }

  double now() { return backend_.nowSeconds(); }

  WorkingFolder workingFolder_{"routines"};
  const std::filesystem::path folder_ = workingFolder_.path();
  HeadlessPlatform<> headless_{{folder_, "", "xuhopsi"}};
  HeadlessBackend& backend_ = headless_.backend;
  Platform& p_ = headless_.platform();
};

}  // namespace xuhopsi
