#pragma once

// The engine's only ways of speaking to the host. Texts go out with their blanks, as the caller holds them.

#include <array>
#include <string_view>

#include "base/numeric.h"

namespace plate {

/// A run status: a code such as "QV9" with its 40-character text.
void SendStatusLine(std::string_view code, std::string_view text);

/// A note that a file was opened, under a code of one blank.
void SendFileStatusLine(std::string_view text);

/// A message number with its text or input reference.
void SendEngineMessage(Int number, std::string_view text);

/// A message as a structured record of 165 characters.
void ForwardMessageRecord(Int number, Int category, std::string_view record);

/// The hook through which the listing offers each message a second time, when the run asks for that. It does nothing.
inline void IgnoreMessageRecord(Int /*number*/, const std::array<Int, 4>& /*parameters*/, Int /*hook*/, Int /*kind*/,
                                std::string_view /*text*/) {}

}  // namespace plate
