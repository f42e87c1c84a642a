/*
 * Gives each test a platform on a scripted backend and a temporary folder for its files. Tests act
 * through platform_, feed keys and answers through backend_, and look at files directly through
 * folder_. Teardown closes the files before the folder is removed.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"

namespace xuhopsi {

// A platform on the headless backend with a fresh working folder of its own.
class PlatformFixture : public ::testing::Test {
 protected:
  PlatformFixture() : folder_(makeFolder()), platform_(backend_, {folder_, "", "HUPS.EXE"}) {}
  ~PlatformFixture() override {
    platform_.files().closeAll();
    std::error_code ec;
    // Owner rights come back first so that a folder a test made read-only can still be emptied; ec
    // keeps a failure from throwing out of the destructor.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(folder_, ec);
  }

  static std::filesystem::path makeFolder() {
    // mkdtemp replaces the X's in place, so the string must be writable.
    std::string pattern = (std::filesystem::temp_directory_path() / "xuhopsi-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    return pattern;
  }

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
  std::vector<int> errors() {
    std::vector<int> numbers;
    // A title such as "Unhandled Error #53 - HUPS.EXE" yields 53, as stoi stops at the blank.
    for (const auto& box : backend_.errorBoxes)
      numbers.push_back(std::stoi(box.title.substr(box.title.find('#') + 1)));
    return numbers;
  }

  // folder_ and backend_ must stay declared before platform_, whose construction uses both.
  std::filesystem::path folder_;
  HeadlessBackend backend_;
  Platform platform_;
};

}  // namespace xuhopsi
