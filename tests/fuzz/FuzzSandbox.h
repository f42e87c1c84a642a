#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace xuhopsi::fuzz {

// A fuzz input holds several files one after another, each part ending at the marker
// (the last part at the end of the input). A part that is not there is a missing file.
inline constexpr std::string_view kPartMarker = "\n----\n";

inline std::vector<std::string> splitParts(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = all.find(kPartMarker, from);
    if (at == std::string_view::npos) break;
    parts.emplace_back(all.substr(from, at - from));
    from = at + kPartMarker.size();
  }
  parts.emplace_back(all.substr(from));
  return parts;
}

// Stops the run with a message: a finding of the fuzzer.
[[noreturn]] inline void finding(const std::string& what) {
  std::fprintf(stderr, "FUZZ FINDING: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// The working folder of one process, inside a sandbox folder that holds nothing else but
// a watched file: whatever the program does to a name, the sandbox must stay as it was.
class Sandbox {
 public:
  Sandbox() {
    namespace fs = std::filesystem;
    // A memory file system keeps the many small writes off the disk.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    root_ = base / ("xuhopsi-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(root_, ec);
    fs::create_directories(root_ / "work");
    std::ofstream(root_ / kWatched, std::ios::binary) << kWatchedContent;
  }
  ~Sandbox() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  std::filesystem::path work() const { return root_ / "work"; }

  // Empties the working folder for the next run.
  void clear() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(work(), ec))
      std::filesystem::remove_all(entry.path(), ec);
  }

  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(work() / name, std::ios::binary) << bytes;
  }

  // A finding when anything beside the working folder was made, changed or removed.
  void check() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_, ec))
      names.push_back(entry.path().filename().string());
    if (names.size() != 2 || !fs::is_directory(work(), ec) || !fs::exists(root_ / kWatched, ec))
      finding("the folder around the working folder changed");
    std::ifstream in(root_ / kWatched, std::ios::binary);
    const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (now != kWatchedContent) finding("a file beside the working folder changed");
    if (fs::exists("/etc/x", ec) || fs::exists(root_.parent_path() / "x", ec))
      finding("a file outside the working folder was made");
  }

 private:
  static constexpr const char* kWatched = "x";
  static constexpr const char* kWatchedContent = "outside the working folder\n";
  std::filesystem::path root_;
};

}  // namespace xuhopsi::fuzz
