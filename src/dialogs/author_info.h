#pragma once

#include <string>
#include <string_view>

#include "platform/version.h"

// The texts of the author dialog (UTF-8).
namespace orb7::author {

inline constexpr std::string_view kCaption = "Autor und Download";
inline constexpr std::string_view kProgramTitle = "ORB7-Tools Vers. " ORB7_VERSION;
inline constexpr std::string_view kAuthorLine = "die ORB7-Tools-Autoren";
inline constexpr std::string_view kEmailLabel = "Email:";
// Short enough for its field of 74 dialog units in the underlined dialog font.
inline constexpr std::string_view kMailAddress = "orb7@example.org";
inline constexpr std::string_view kDownloadGroup = "Download neuste Version bei";
inline constexpr std::string_view kDownloadField = "(nicht verfügbar!)";
inline constexpr std::string_view kOk = "OK";

// Every byte outside the unreserved characters (letters, digits, - . _ ~) as %XX.
std::string percentEncode(std::string_view text);

// The mail link: address with the program title as subject.
std::string mailtoUrl();

}  // namespace orb7::author
