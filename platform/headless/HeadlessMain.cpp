/*
 * Loads a script's key presses and stop time into a fresh headless backend, runs the program
 * through runAtTopLevel, then gathers the exit code, end time, screen, tones and error boxes into
 * one result.
 */
#include "platform/headless/HeadlessMain.h"

#include <utility>

#include "platform/TopLevel.h"
#include "platform/headless/HeadlessPlatform.h"

namespace xuhopsi {

HeadlessResult runHeadless(Platform::Settings settings,
                           const std::function<void(Platform&)>& program,
                           const HeadlessScript& script) {
  HeadlessPlatform headless(std::move(settings));
  HeadlessBackend& backend = headless.backend;
  for (const HeadlessScript::Press& press : script.presses) backend.pressAt(press.at, press.code);
  backend.stopAt(script.stopAt);
  HeadlessResult result;
  result.exitCode = runAtTopLevel(headless.platform(), [&](Platform& platform) {
    // RunStopped is caught inside the callback, so runAtTopLevel sees an ordinary return and only
    // `stopped` tells the two endings apart.
    try {
      program(platform);
    } catch (const RunStopped&) {
      result.stopped = true;
    }
  });
  result.endedAt = backend.nowSeconds();
  result.screen = headless.platform().screen().picture();
  result.tones = std::move(backend.tones);
  result.errorBoxes = std::move(backend.errorBoxes);
  return result;
}

}  // namespace xuhopsi
