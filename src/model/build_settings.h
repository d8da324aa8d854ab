#pragma once

// Addresses the program links to. They are settings of the build, kept here in one place;
// the example.org host is a placeholder until the project's own site exists.
namespace build_settings {

inline constexpr const char* WEBSITE_HOST = "https://kestrova.example.org";
inline constexpr const char* VERSION_FILE_URL = "https://kestrova.example.org/downloads/kestrova/version.json";
inline constexpr const char* MANUAL_URL = "https://kestrova.example.org/manual";
inline constexpr const char* BUG_TRACKER_URL = "https://kestrova.example.org/issues";
inline constexpr const char* HOMEPAGE_URL = "https://kestrova.example.org";
inline constexpr const char* DONATE_URL = "https://kestrova.example.org/donate";
inline constexpr const char* CONTACT_EMAIL = "contact@kestrova.example.org";

}  // namespace build_settings
