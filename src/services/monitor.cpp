/*
 * Hands status lines and messages to the host's monitor link, converting views and integers to the
 * C forms it takes.
 */
#include "services/monitor.h"

#include <cstdint>
#include <string>

#include "velka/monitor_link.h"

namespace plate {

void SendStatusLine(std::string_view code, std::string_view text) {
  // A view need not end in a null character, so each is copied; the copies last until the call
  // returns.
  MonitorLink::WinMon(std::string(code).c_str(), std::string(text).c_str());
}

void SendFileStatusLine(std::string_view text) { SendStatusLine(" ", text); }

void SendEngineMessage(Int number, std::string_view text) {
  const auto host_number = static_cast<std::int32_t>(number);
  MonitorLink::WinMsg(&host_number, std::string(text).c_str());
}

void ForwardMessageRecord(Int number, Int category, std::string_view record) {
  const auto host_number = static_cast<std::int32_t>(number);
  const auto host_category = static_cast<std::int32_t>(category);
  MonitorLink::RZWWinMsg(&host_number, &host_category, std::string(record).c_str());
}

}  // namespace plate
