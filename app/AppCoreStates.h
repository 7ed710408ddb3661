#pragma once

#include "vantrope/Enums.h"

// The library's core states as the application relays them: plain numbers.
namespace appcorestates {
inline constexpr int kGlobalStateOff = static_cast<int>(vantrope::GlobalState::Off);
inline constexpr int kGlobalStateOn = static_cast<int>(vantrope::GlobalState::On);
inline constexpr int kGlobalStateConfiguring = static_cast<int>(vantrope::GlobalState::Configuring);
inline constexpr int kConfiguringSuccessful = static_cast<int>(vantrope::ConfiguringState::Successful);
inline constexpr int kConfiguringFailed = static_cast<int>(vantrope::ConfiguringState::Failed);
} // namespace appcorestates
