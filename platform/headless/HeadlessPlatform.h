#pragma once

#include <optional>
#include <utility>

#include "platform/Platform.h"
#include "platform/headless/HeadlessBackend.h"

namespace xuhopsi {

// A Platform over the headless backend, owning both: the one way the tests, the fuzz
// programs and the benchmarks make one. The backend stands from the start, as the window
// backend stands before its platform, so that a script can be given before the platform
// starts. `BackendType` is the headless backend or a test's variant of it.
template <class BackendType = HeadlessBackend>
class HeadlessPlatform {
 public:
  // The backend alone; start() makes the platform.
  HeadlessPlatform() = default;
  // The backend and a platform started with these settings.
  template <class... BackendArguments>
  explicit HeadlessPlatform(Platform::Settings settings, BackendArguments&&... arguments)
      : backend(std::forward<BackendArguments>(arguments)...) {
    start(std::move(settings));
  }
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // A fresh platform with these settings, over the same backend, in place of the one
  // before.
  Platform& start(Platform::Settings settings) {
    platform_.reset();
    return platform_.emplace(backend, std::move(settings));
  }
  Platform& platform() { return *platform_; }
  const Platform& platform() const { return *platform_; }

  BackendType backend;

 private:
  std::optional<Platform> platform_;
};

}  // namespace xuhopsi
