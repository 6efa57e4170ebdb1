#pragma once

#include <cstdint>

#include "velka/export.h"

/// What a host implements to hear from the engine. Texts are terminated, keep their trailing blanks and last only for
/// the call. A sink must not call back into the engine.
class MonitorSink {
 public:
  virtual ~MonitorSink() = default;

  /// The progress of a run: "QV9" is success and "QV6" failure. A code of one blank notes a file that was opened.
  virtual void OnStatus(const char* code, const char* text) = 0;

  /// A message by its number; the text refers to the input concerned, or is empty.
  virtual void OnMessage(std::int32_t number, const char* text) = 0;

  /// The same message with its category and parameters, as a record of fields separated by semicolons.
  virtual void OnMessageRecord(std::int32_t number, std::int32_t category, const char* record) = 0;
};

/// The host's monitor, one for the process.
class VELKA_SUPPORT_API MonitorLink {
 public:
  /// Directs all calls to a sink, or with null discards them, as at first. Returns the sink before.
  static MonitorSink* SetSink(MonitorSink* sink);

  static void WinMon(const char* code, const char* text);
  static void WinMsg(const std::int32_t* number, const char* text);
  static void RZWWinMsg(const std::int32_t* number, const std::int32_t* category, const char* record);
};
