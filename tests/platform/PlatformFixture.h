/*
 * Gives tests a platform on a headless backend, with helpers that write, read and count files in
 * its folder. Tests act through platform_ and inspect the outcome through backend_, two views of
 * the one headless_ object.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/WorkingFolder.h"

namespace xuhopsi {

// A platform on the headless backend with a fresh working folder of its own.
class PlatformFixture : public ::testing::Test {
 protected:
  ~PlatformFixture() override { platform_.files().closeAll(); }

  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string content(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool has(const std::string& name) { return std::filesystem::exists(folder_ / name); }
  std::size_t entries() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_),
                                                  std::filesystem::directory_iterator()));
  }

  // The error numbers of the boxes shown so far, from their titles.
  std::vector<int> errors() const { return errorsOf(backend_); }
  static std::vector<int> errorsOf(const HeadlessBackend& backend) {
    std::vector<int> numbers;
    // A title with "#5" gives 5; stoi throws on one that has no number there.
    for (const auto& box : backend.errorBoxes)
      numbers.push_back(std::stoi(box.title.substr(box.title.find('#') + 1)));
    return numbers;
  }

  // The order of these members matters: each is initialised from one above it. Destruction runs in
  // reverse, after the destructor body has closed the files, so workingFolder_ outlives the
  // platform that uses its path.
  WorkingFolder workingFolder_{"platform"};
  const std::filesystem::path folder_ = workingFolder_.path();
  HeadlessPlatform<> headless_{{folder_, "", "HUPS.EXE"}};
  HeadlessBackend& backend_ = headless_.backend;
  Platform& platform_ = headless_.platform();
};

}  // namespace xuhopsi
