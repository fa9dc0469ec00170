// The fifty pictures as the build compiles them from assets/pictures: four
// banks of 4006-byte ScreenImages placed back to back.
#pragma once

#include <cstdint>

namespace assets {

constexpr int kScreenImageBytes = 4006;

extern const std::uint8_t kScreenBank1[10 * 4006];  // pictures 00-09
extern const std::uint8_t kScreenBank2[13 * 4006];  // pictures 10-22
extern const std::uint8_t kScreenBank3[14 * 4006];  // pictures 23-36
extern const std::uint8_t kScreenBank4[13 * 4006];  // pictures 37-49
extern const bool kScreenPresent[50];               // a source file exists for it

}  // namespace assets
