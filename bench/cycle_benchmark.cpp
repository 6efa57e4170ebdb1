// A host's whole cycle, TransferData to TransferResults, report files included. Run from the project's top folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "case_text.h"
#include "host_values.h"
#include "support/recording_monitor.h"
#include "support/scratch_folder.h"
#include "velka/plate_engine.h"

namespace plate {
namespace {

/// An example with some lines changed, ready to be run again and again.
class Cycle {
 public:
  Cycle(const std::string& example, const std::string& changes) {
    std::istringstream text(testing_support::ReadFile("examples/" + example + ".case") + changes);
    host::ReadCase(text, example, inputs_);
  }

  /// False when the case fails.
  bool Run() {
    testing_support::RecordingMonitor monitor;
    engine_.TransferData(inputs_.scalars(), inputs_.arrays());
    engine_.Execute();
    engine_.TransferResults(results_.scalars(), results_.arrays());
    return monitor.SawStatus("QV9");
  }

 private:
  testing_support::ScratchFolder reports_;
  CPlateEngine engine_;
  host::HostValues inputs_{host::InputKeys()};
  host::HostValues results_{host::ResultKeys()};
};

void Example(benchmark::State& state, const std::string& example, const std::string& changes = "") {
  Cycle cycle(example, changes);
  while (state.KeepRunning()) {
    if (!cycle.Run()) state.SkipWithError("the case failed");
  }
}

/// The flows grow with the channels, so that each channel does the same work.
void Channels(benchmark::State& state) {
  const auto channels = static_cast<double>(state.range(0));
  std::ostringstream changes;
  changes << "FlowDistributionCalcs = -1\nTotalNumberChannels = " << channels << ' ' << channels
          << "\nFlowRate = " << 0.2 * channels << ' ' << 0.3 * channels << '\n';
  Example(state, "water-check", changes.str());
}

double ResidentMegabytes() {
  double pages = 0.0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void Memory(benchmark::State& state) {
  Cycle cycle("water-check", "");
  cycle.Run();
  ResidentMegabytes();  // The first reading itself brings code into memory.
  const double at_start = ResidentMegabytes();
  while (state.KeepRunning()) cycle.Run();
  state.counters["resident_MB"] = ResidentMegabytes();
  state.counters["growth_MB"] = ResidentMegabytes() - at_start;
}

#define EXAMPLE(name, ...) BENCHMARK_CAPTURE(Example, name, __VA_ARGS__)->Unit(benchmark::kMillisecond)

EXAMPLE(water_check, "water-check");
EXAMPLE(water_simulation, "water-simulation");
EXAMPLE(steam_condenser, "steam-condenser");
EXAMPLE(water_boiler, "water-boiler");
EXAMPLE(design_by_estimate, "water-design", "DesignCalcMethod = 2");
EXAMPLE(design_by_rating, "water-design", "DesignCalcMethod = 1");
EXAMPLE(given_plate_by_estimate, "water-given-plate", "DesignCalcMethod = 2");
EXAMPLE(given_plate_by_rating, "water-given-plate", "DesignCalcMethod = 1");
BENCHMARK(Channels)->Arg(10)->Arg(50)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Iterations(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plate
