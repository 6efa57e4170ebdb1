// The wording of the property package's errors, warnings and notices.
#pragma once

#include <string>
#include <string_view>

#include "data/unit_table.h"
#include "services/property_messages.h"

namespace plate {

/// The units in which a message shows temperatures and pressures.
class MessageUnits {
 public:
  /// Values from the host have no unit system of their own and are shown in the SI report units.
  explicit MessageUnits(UnitSystemCode system);

  double Temperature(double kelvin) const;
  double Pressure(double pascal) const;
  std::string_view temperature_label() const;
  std::string_view pressure_label() const;

  /// The one-letter label, which calls every absolute scale K.
  char temperature_letter() const { return TemperatureLetter(system_); }

 private:
  UnitSystemCode system_;
};

/// The lines of an error, separated by line feeds; empty for a number that has no text.
std::string PropertyMessageText(PropertyError error, const PropertyMessageValues& values, const MessageUnits& units,
                                std::string_view point_label);

/// The lines of a warning, likewise.
std::string PropertyMessageText(PropertyWarning warning, const PropertyMessageValues& values, const MessageUnits& units,
                                std::string_view point_label);

/// The lines of a notice, likewise.
std::string PropertyMessageText(PackageNotice notice, const PropertyMessageValues& values);

}  // namespace plate
