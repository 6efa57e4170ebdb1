#pragma once

#include "data/engine.h"
#include "report/report_context.h"

namespace plate {

/// The engine's blocks as the printed reports and the interface file see them.
inline ReportContext MakeReportContext(Engine& engine) {
  return {
      .files = engine.files,
      .run = engine.run,
      .paths = engine.paths,
      .property_files = engine.property_files,
      .input = engine.input,
      .texts = engine.texts,
      .echo = engine.echo,
      .property_input = engine.property_input,
      .properties = engine.properties,
      .control = engine.control,
      .streams = engine.streams,
      .walls = engine.walls,
      .multipliers = engine.multipliers,
      .performance = engine.performance,
      .geometry = engine.geometry,
      .passes = engine.passes,
      .profiles = engine.profiles,
      .sections = engine.sections,
      .designs = engine.designs,
      .selection = engine.selection,
      .overall = engine.overall,
  };
}

}  // namespace plate
