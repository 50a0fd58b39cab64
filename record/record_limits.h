// How much of a record a replay reads. A record is a folder anyone can edit, so each of its files
// has a bound well above what a real session leaves (a two-hour session of fast typing keeps
// under 200 KB of keys; a picture is about 10 KB) and below what would hurt the teacher's
// machine: a replay holds each key in memory, and copies every kept file into its scratch folder.
#pragma once

#include <cstddef>

namespace Record::Limits {

inline constexpr std::size_t Session = 2u << 20;
inline constexpr std::size_t Transcript = 16u << 20;
inline constexpr std::size_t Screens = 32u << 20;
inline constexpr std::size_t Picture = 1u << 20;
inline constexpr std::size_t Report = 64u << 20;
inline constexpr std::size_t KeptFile = 4u << 20;
inline constexpr std::size_t KeptFiles = 32u << 20;  // all of files/ together

}  // namespace Record::Limits
