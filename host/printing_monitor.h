#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "velka/monitor_link.h"

namespace plate::host {

/// Is the engine's monitor while it lives, and prints a line for each status and each message.
class PrintingMonitor : public MonitorSink {
 public:
  explicit PrintingMonitor(std::ostream& output);
  PrintingMonitor(const PrintingMonitor&) = delete;
  PrintingMonitor& operator=(const PrintingMonitor&) = delete;
  ~PrintingMonitor() override;

  void OnStatus(const char* code, const char* text) override;
  void OnMessage(std::int32_t number, const char* text) override;
  void OnMessageRecord(std::int32_t number, std::int32_t category, const char* record) override;

  /// Whether a run got past its input, and so wrote its reports.
  bool run_closed() const { return run_closed_; }
  bool run_succeeded() const { return run_succeeded_; }

  /// Whether a message of one of the error categories came.
  bool saw_error() const { return saw_error_; }

 private:
  std::ostream& output_;
  MonitorSink* previous_;
  std::string reference_;  ///< The text of the message whose record comes next.
  bool run_closed_ = false;
  bool run_succeeded_ = false;
  bool saw_error_ = false;
};

}  // namespace plate::host
