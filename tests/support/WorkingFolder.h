#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace xuhopsi {

// A fresh folder of its own in the temporary folder, for the files of a test or a
// benchmark; it goes with all it holds when the object goes, folders that a test left
// without access included.
class WorkingFolder {
 public:
  // The folder's name is "xuhopsi-", `label` and a unique ending.
  explicit WorkingFolder(const std::string& label) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("xuhopsi-" + label + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
  }
  ~WorkingFolder() {
    openUp(path_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  // Gives the owner every right on the folder and the folders inside, so that all of it
  // can be removed.
  static void openUp(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
      std::error_code unknown;
      if (entry->is_directory(unknown) && !entry->is_symlink(unknown)) openUp(entry->path());
    }
  }

  std::filesystem::path path_;
};

}  // namespace xuhopsi
