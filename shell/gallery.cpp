// The opponents gallery: the ten opponents in ladder order, one portrait at a
// time, with a biography page behind "info". Pictures replace each other
// directly; the gallery never fades.
#include "pc/keys.h"
#include "screen/screen_catalogue.h"
#include "shell/shell.h"

namespace shell {

namespace {

enum GalleryItem : std::int16_t { kNext = 1, kPrevious = 2, kInfo = 3, kBack = 4 };

constexpr std::int16_t kFirstOpponent = 1;
constexpr std::int16_t kLastOpponent = 10;

struct GalleryPages {
    int portrait;
    int biography;
};

// By ladder position: the n-th opponent met in a one-player match.
constexpr GalleryPages kPages[kLastOpponent] = {
    {45, 28},  // Sir Lumpy Kettle
    {46, 29},  // Blister Muffinry
    {42, 25},  // Halbertine
    {43, 26},  // Grimsoul
    {44, 27},  // Wavecut
    {47, 30},  // Amber Tusk
    {41, 24},  // Nitrile
    {40, 23},  // Basalt Fern
    {49, 32},  // Lantern Keeper
    {48, 31},  // Quill Vortexa
};

}  // namespace

void Shell::EnterGallery() {
    menu_.cursor = kNext;
    state_.galleryIndex = kFirstOpponent;
    SetMenu("next", "previous", "info", "back", "", kNext, kBack);
    GalleryScreen();
}

void Shell::GalleryScreen() {
    for (;;) {
        console_.HideCursor();
        const GalleryPages& pages = kPages[state_.galleryIndex - 1];
        screen::ShowScreenImage(console_, pages.portrait);
        DrawMenu();
        do {
            WaitKey();
            MoveMenuCursor(kNext, kBack);
            DrawMenu();
        } while (state_.lastKey != pc::chr::kEnter);

        switch (menu_.cursor) {
        case kNext:
            if (state_.galleryIndex < kLastOpponent) ++state_.galleryIndex;  // stops at the top of the ladder
            break;
        case kPrevious:
            if (state_.galleryIndex > kFirstOpponent) --state_.galleryIndex;
            break;
        case kInfo:
            screen::ShowScreenImage(console_, pages.biography);
            DrawMenu();
            ContinuePromptAt(20, 25);
            break;
        case kBack:
            menu_.cursor = kOpponents;
            return;
        default:
            break;
        }
    }
}

}  // namespace shell
