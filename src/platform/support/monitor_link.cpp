/*
 * Passes status codes and messages to the one current sink, and drops them when there is none.
 * SetSink returns the sink it replaces, so a caller can put it back.
 */
#include "velka/monitor_link.h"

#include <utility>

namespace {

MonitorSink* current_sink = nullptr;

}  // namespace

MonitorSink* MonitorLink::SetSink(MonitorSink* sink) { return std::exchange(current_sink, sink); }

void MonitorLink::WinMon(const char* code, const char* text) {
  if (current_sink != nullptr) current_sink->OnStatus(code, text);
}

void MonitorLink::WinMsg(const std::int32_t* number, const char* text) {
  if (current_sink != nullptr) current_sink->OnMessage(*number, text);
}

void MonitorLink::RZWWinMsg(const std::int32_t* number, const std::int32_t* category, const char* record) {
  if (current_sink != nullptr) current_sink->OnMessageRecord(*number, *category, record);
}
