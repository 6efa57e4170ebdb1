#pragma once

#include "velka/export.h"
#include "velka/named_values.h"

/// The calculation engine for chevron-plate heat exchangers.
///
/// A calculation is TransferData (or ImportDXI), optionally CheckData, Execute, TransferResults. Its outcome goes to
/// the monitor (velka/monitor_link.h): results are valid only after the status "QV9". Either map may be null.
///
/// All objects drive the one engine of the process, and constructing one resets it. Make one call at a time.
class CPlateEngine {
 public:
  VELKA_ENGINE_API CPlateEngine();
  virtual ~CPlateEngine() { Shutdown(); }

  /// Starts a new case from the host's inputs and property curves. False when a curve or a point had to be dropped:
  /// the engine holds 2 streams, 40 curves and 24 points a curve.
  VELKA_ENGINE_API bool TransferData(ScalarMap* scalars, ArrayMap* arrays);

  /// Checks the inputs, and sends back their statuses and the defaults used; the user's own values are kept.
  /// True whatever the checks found; false only when they could not be completed.
  VELKA_ENGINE_API bool CheckData(ScalarMap* scalars, ArrayMap* arrays);

  /// Runs the calculation and writes the report files. A run that breaks off leaves 39 in the result arVelkaMsgs.
  VELKA_ENGINE_API void Execute();

  /// Writes the results of the last run over whatever the maps hold under their keys.
  VELKA_ENGINE_API bool TransferResults(ScalarMap* scalars, ArrayMap* arrays);

  /// Reads the first case of a keyword deck, and writes its inputs into the maps as calculated values. The property
  /// curves are written only when both maps are given.
  VELKA_ENGINE_API void ImportDXI(const char* path, ScalarMap* scalars, ArrayMap* arrays);

  /// A new empty text, which the caller releases with free.
  VELKA_ENGINE_API char* GetErrorMsg();

  /// Notes a request to stop. A calculation is never interrupted.
  VELKA_ENGINE_API void Stop(int reason);

  // The host's engines share one interface; this one has no use for the following.
  VELKA_ENGINE_API void Shutdown();
  VELKA_ENGINE_API void ShutdownFeature(int feature);
  VELKA_ENGINE_API void SetFileName(const char* name);
  VELKA_ENGINE_API const char* ZedoziInit();                    ///< A static empty text.
  VELKA_ENGINE_API double GetResultValue(const char* name);     ///< 1.0 for every name.
  VELKA_ENGINE_API void* EngineFunction(int code, void* data);  ///< Null.
};
