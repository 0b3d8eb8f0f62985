// The colours the programs give their kit buttons, 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace colours {

constexpr std::uint32_t kButtonFace = 0xF0EBE9;  // light grey-blue
constexpr std::uint32_t kHotGreen = 0x25660B;    // dark green text while hot
constexpr std::uint32_t kHotRed = 0x0000FF;      // red text while hot
constexpr std::uint32_t kPeach = 0xA9D4FF;       // the toy's buttons
constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace colours
