#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "velka/monitor_link.h"

namespace plate::testing_support {

/// Is the monitor while it lives, and keeps all that it is told.
class RecordingMonitor : public MonitorSink {
 public:
  struct Status {
    std::string code;
    std::string text;
  };
  struct Message {
    int number = 0;
    std::string text;
    int category = 0;  ///< Of a structured record only.
  };

  RecordingMonitor() : previous_(MonitorLink::SetSink(this)) {}
  RecordingMonitor(const RecordingMonitor&) = delete;
  RecordingMonitor& operator=(const RecordingMonitor&) = delete;
  ~RecordingMonitor() override { MonitorLink::SetSink(previous_); }

  void OnStatus(const char* code, const char* text) override { statuses.push_back({code, text}); }
  void OnMessage(std::int32_t number, const char* text) override { messages.push_back({number, text}); }
  void OnMessageRecord(std::int32_t number, std::int32_t category, const char* record) override {
    records.push_back({number, record, category});
  }

  bool SawStatus(const std::string& code) const { return std::ranges::count(statuses, code, &Status::code) > 0; }

  /// The numbers of the structured records, in order.
  std::vector<int> RecordNumbers() const {
    std::vector<int> numbers;
    for (const Message& record : records) numbers.push_back(record.number);
    return numbers;
  }

  std::vector<Status> statuses;
  std::vector<Message> messages;
  std::vector<Message> records;

 private:
  MonitorSink* previous_;
};

}  // namespace plate::testing_support
