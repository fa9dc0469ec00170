#include "screen/screen_catalogue.h"

#include "screen/screen_banks.h"

namespace screen {

const std::uint8_t* ScreenImage(int number) {
    if (number < 0 || number >= kPictureCount) number = 0;
    // Catalogue numbers run through the four banks in order.
    if (number < 10) return assets::kScreenBank1 + kScreenImageBytes * number;
    if (number < 23) return assets::kScreenBank2 + kScreenImageBytes * (number - 10);
    if (number < 37) return assets::kScreenBank3 + kScreenImageBytes * (number - 23);
    return assets::kScreenBank4 + kScreenImageBytes * (number - 37);
}

bool PicturePresent(int number) { return number >= 0 && number < kPictureCount && assets::kScreenPresent[number]; }

void ShowScreenImage(TextConsole& console, int number) {
    // The header is not read: the copy is always the whole screen.
    console.CopyToCells(ScreenImage(number) + 6);
}

}  // namespace screen
