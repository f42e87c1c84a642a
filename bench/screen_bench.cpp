#include <benchmark/benchmark.h>

#include <string>

#include "platform/TextScreen.h"

namespace xuhopsi {
namespace {

// A full row printed from column 1, as a drawing routine does for each row of a level.
void fullRowPrint(benchmark::State& state) {
  TextScreen screen;
  const std::string row(80, '\xdb');
  int r = 1;
  for (auto _ : state) {
    screen.setCursor(r, 1);
    screen.print(row, false, true, {});
    r = r % 24 + 1;
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(fullRowPrint);

// One screen read, the play field's test of a cell.
void screenRead(benchmark::State& state) {
  TextScreen screen;
  int row = 1;
  int column = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(screen.read(row, column));
    column = column % 80 + 1;
    row = row % 25 + 1;
  }
}
BENCHMARK(screenRead);

// The window thread's copy of the whole screen.
void picture(benchmark::State& state) {
  TextScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(screen.picture());
}
BENCHMARK(picture);

}  // namespace
}  // namespace xuhopsi
