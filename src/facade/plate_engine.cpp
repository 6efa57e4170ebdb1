#include "velka/plate_engine.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "data/engine.h"
#include "facade/block_registry.h"
#include "facade/curve_transfer.h"
#include "facade/input_transfer.h"
#include "facade/result_transfer.h"
#include "platform/system_services.h"
#include "run/run_engine.h"
#include "run/start_up.h"

namespace plate {
namespace {

/// The one engine of the process, made when a host first asks for it.
Engine& TheEngine() {
  static const std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  return *engine;
}

EngineBlockRegistry Blocks() { return RegisterBlocks(TheEngine()); }

/// Without a deck, the run files are named after a stem in the temporary folder.
RunPaths BuildRunPaths(const char* deck) {
  const std::string folder = TemporaryFolder();
  return {.input = deck != nullptr ? deck : folder + "FNAME.QVI",
          .temporary_folder = folder,
          .stream_bank = folder + "SBANKI.TMP",
          .component_bank = folder + "CBANKI.TMP",
          .module_folder = GetModuleFolder()};
}

/// Nothing when an exception ended the run; none may reach the host.
std::optional<RunCounts> RunContained(RunType type, const RunControlVector& control, const char* deck = nullptr) {
  try {
    return RunEngine(TheEngine(), type, control, BuildRunPaths(deck));
  } catch (...) {
    return std::nullopt;
  }
}

/// A run writes its defaults among the inputs, where the next run takes them as given. They can hide the very error
/// that was found, so a case with errors gets its inputs back as they were, and fails again.
///
/// The case's own error count decides: the message table stops recording input messages once it holds a hundred
/// entries, so its tally misses the errors found after those. Only a run ended by an exception, which leaves no count,
/// is judged by the table.
class FaultyCaseRestorer {
 public:
  explicit FaultyCaseRestorer(Engine& engine) : engine_(engine), given_(engine.input) {}
  FaultyCaseRestorer(const FaultyCaseRestorer&) = delete;
  FaultyCaseRestorer& operator=(const FaultyCaseRestorer&) = delete;
  ~FaultyCaseRestorer() {
    const bool failed = run_ ? run_->last_case_errors > 0 : engine_.messages.error_count > 0;
    if (failed) engine_.input = given_;
  }

  /// What the run counted; nothing when an exception ended it.
  void Take(const std::optional<RunCounts>& run) { run_ = run; }

 private:
  Engine& engine_;
  const InputValues given_;
  std::optional<RunCounts> run_;
};

/// Moves all inputs but the property curves.
void TransferInputs(ScalarMap* scalars, ArrayMap* arrays, Transfer transfer) {
  const EngineBlockRegistry blocks = Blocks();
  if (scalars != nullptr) TransferInputScalars(*scalars, *blocks.input, *blocks.texts, transfer);
  if (arrays != nullptr) TransferInputArrays(*arrays, *blocks.input, transfer);
}

bool TransferCurves(ArrayMap* arrays, Transfer transfer) {
  const EngineBlockRegistry blocks = Blocks();
  return arrays == nullptr || TransferPropertyCurves(*arrays, *blocks.input, *blocks.property_input, transfer);
}

}  // namespace
}  // namespace plate

using namespace plate;

CPlateEngine::CPlateEngine() { InitialiseEngine(TheEngine()); }

bool CPlateEngine::TransferData(ScalarMap* scalars, ArrayMap* arrays) {
  InitialiseEngine(TheEngine());
  PresetHostInput(*Blocks().input);
  TransferInputs(scalars, arrays, Transfer::kToEngine);
  return TransferCurves(arrays, Transfer::kToEngine);
}

bool CPlateEngine::CheckData(ScalarMap* scalars, ArrayMap* arrays) {
  FaultyCaseRestorer restorer(TheEngine());
  const std::optional<RunCounts> run =
      RunContained(RunType::kCheckOrImport, {.InputSource = CaseSource::kTransfer, .StopPoint = StopAfter::kInput});
  restorer.Take(run);
  if (!run || !run->succeeded()) return false;
  TransferInputs(scalars, arrays, Transfer::kToHostUnforced);
  TransferCurves(arrays, Transfer::kToHostUnforced);
  return true;
}

void CPlateEngine::Execute() {
  FaultyCaseRestorer restorer(TheEngine());
  const std::optional<RunCounts> run = RunContained(RunType::kFullRun, {.InputSource = CaseSource::kTransfer});
  restorer.Take(run);
  if (!run) Blocks().host_status->arVelkaMsgs(1) = Code(HostMessageClass::kException);
}

bool CPlateEngine::TransferResults(ScalarMap* scalars, ArrayMap* arrays) {
  if (scalars != nullptr) TransferResultScalars(*scalars, Blocks());
  if (arrays != nullptr) TransferResultArrays(*arrays, Blocks());
  return true;
}

void CPlateEngine::ImportDXI(const char* path, ScalarMap* scalars, ArrayMap* arrays) {
  if (path != nullptr) RunContained(RunType::kCheckOrImport, {.InputSource = CaseSource::kImport}, path);
  TransferInputs(scalars, arrays, Transfer::kToHostForced);
  if (scalars != nullptr) TransferCurves(arrays, Transfer::kToHostForced);
}

char* CPlateEngine::GetErrorMsg() { return static_cast<char*>(std::calloc(1, 1)); }

void CPlateEngine::Stop(int /*reason*/) { Blocks().host_status->StopRequest = 1; }

void CPlateEngine::Shutdown() {}

void CPlateEngine::ShutdownFeature(int /*feature*/) {}

void CPlateEngine::SetFileName(const char* /*name*/) {}

const char* CPlateEngine::ZedoziInit() { return ""; }

double CPlateEngine::GetResultValue(const char* /*name*/) { return 1.0; }

void* CPlateEngine::EngineFunction(int /*code*/, void* /*data*/) { return nullptr; }
