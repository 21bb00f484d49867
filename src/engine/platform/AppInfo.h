/*
 * Compile-time constants that name the app. ShortName is also the last part of
 * Device::UserDataFolder, so changing it leaves a player's existing data behind in the old folder.
 */
#pragma once

#include <string_view>

/// The app as the platform knows it.
namespace AppInfo {

inline constexpr std::string_view ProductName = "Cindergrove";
inline constexpr std::string_view ShortName = "cindergrove";
inline constexpr std::string_view Identifier = "com.pellimore.cindergrove";
inline constexpr std::string_view Version = "1.0.0";

#ifdef CINDERGROVE_DEVELOPMENT_BUILD
inline constexpr bool BuiltForDevelopment = true;
#else
inline constexpr bool BuiltForDevelopment = false;
#endif

}  // namespace AppInfo
