// The editor's readers of outside bytes: the editor load with any level file and level
// directory, then the editor's keys over them (saves and further loads included).
//
// Parts (see kPartMarker): 0 the control byte and the entry typed at the load prompt,
// 1 keys typed in the editor afterwards, 2 the level directory, 3 the level file that the
// entry names. A part that is missing is a missing file. Control byte: bit 0 the level
// directory spelt "HUPS.VZS" instead of "hups.vzs".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "platform/TextOps.h"

namespace {

// Longer key sequences only make a run slower.
constexpr std::size_t kMaxEntryKeys = 40;
constexpr std::size_t kMaxEditorKeys = 400;

// The level file the entry names, when it is a name the sandbox can hold at all.
std::optional<std::string> levelFileName(const std::string& entry) {
  const std::string name = "hups" + xuhopsi::withoutLeadingBlanks(entry) + ".lev";
  if (name.size() > 255 || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
    return std::nullopt;
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace xuhopsi;
  static const fuzz::Sandbox sandbox;
  const fuzz::UnprivilegedFileAccess unprivileged;
  const std::vector<std::string> parts = fuzz::splitParts(data, size);
  const std::string& control = parts[0];
  const std::uint8_t bits = control.empty() ? 0 : static_cast<std::uint8_t>(control[0]);
  const std::string entry = control.empty() ? "" : control.substr(1, kMaxEntryKeys);

  sandbox.clear();
  if (parts.size() > 2) sandbox.put(bits & 1 ? "HUPS.VZS" : "hups.vzs", parts[2]);
  if (parts.size() > 3) {
    if (const auto name = levelFileName(entry)) sandbox.put(*name, parts[3]);
  }

  fuzz::ProgramRun run(sandbox, "EDIT", 0.3);
  for (const char c : entry) run.backend.feed(KeyCode(1, c));
  run.backend.feed(charKey(kEnter));
  if (parts.size() > 1) fuzz::feedKeys(run.backend, parts[1].substr(0, kMaxEditorKeys));

  run.run(Section::ProgramStart, 1000, [&](Section s) -> std::optional<Section> {
    switch (s) {
      case Section::EditorHelpScreen:
        // Straight to the load: the help screen reads no file.
        return Section::EditorLoad;
      default:
        return s;
    }
  });
  // The grid's rows hold 80 cells whatever the files held.
  for (std::size_t r = 1; r <= 24; ++r) {
    if (run.v().EDITARRAY.size() != 26 || run.v().EDITARRAY[r].size() != 80)
      fuzz::finding("a grid row that is not 80 cells long");
  }
  sandbox.check();
  return 0;
}
