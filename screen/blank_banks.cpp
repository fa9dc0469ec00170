// Used only while the build has no compiled pictures: every picture blank.
#include "screen/screen_banks.h"

namespace assets {

const std::uint8_t kScreenBank1[10 * 4006] = {};
const std::uint8_t kScreenBank2[13 * 4006] = {};
const std::uint8_t kScreenBank3[14 * 4006] = {};
const std::uint8_t kScreenBank4[13 * 4006] = {};
const bool kScreenPresent[50] = {};

}  // namespace assets
