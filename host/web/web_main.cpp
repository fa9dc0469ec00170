// textrally in a web page: the machine, the page's host and its sound, then
// the game. The page (page.js) calls the functions below from its event
// handlers, between the game's steps, never inside one.
#include <emscripten.h>

#include <memory>

#include "host/web/web_audio.h"
#include "host/web/web_host.h"
#include "pc/machine.h"
#include "shell/shell.h"

namespace {

host::web::WebHost* gHost = nullptr;
char gKeyCode[64];

host::keyboard::Modifiers ModifiersOf(int bits) {
    host::keyboard::Modifiers m;
    m.shift = (bits & 1) != 0;
    m.ctrl = (bits & 2) != 0;
    m.alt = (bits & 4) != 0;
    m.capsLock = (bits & 8) != 0;
    m.numLock = (bits & 16) != 0;
    return m;
}

}  // namespace

// The page's audio context's rate, 0 without Web Audio.
EM_JS(int, web_audio_rate, (), { return Module.textrallyAudioRate ? Module.textrallyAudioRate() : 0; });

extern "C" {

// Where the page writes a KeyboardEvent.code before textrally_key.
EMSCRIPTEN_KEEPALIVE char* textrally_key_buffer() { return gKeyCode; }

// down: 1 pressed, 2 a repeat of the browser's, 0 released.
EMSCRIPTEN_KEEPALIVE void textrally_key(int down, int modifiers) {
    if (!gHost) return;
    gKeyCode[sizeof gKeyCode - 1] = '\0';
    if (down)
        gHost->KeyDown(gKeyCode, ModifiersOf(modifiers), down == 2);
    else
        gHost->KeyUp(gKeyCode, ModifiersOf(modifiers));
}

EMSCRIPTEN_KEEPALIVE void textrally_focus_lost() {
    if (gHost) gHost->FocusLost();
}

EMSCRIPTEN_KEEPALIVE void textrally_visibility(int hidden) {
    if (gHost) gHost->VisibilityChanged(hidden != 0);
}

// The audio callback: `frames` samples as floats; null without sound.
EMSCRIPTEN_KEEPALIVE const float* textrally_audio_pull(int frames) {
    if (!gHost || !gHost->Audio()) return nullptr;
    return gHost->Audio()->Pull(frames, gHost->NowUs());
}

EMSCRIPTEN_KEEPALIVE void textrally_audio_stopped() {
    if (gHost) gHost->AudioStopped();
}

// For the page's tests and figures: [0] samples rendered, [1] sample rate,
// [2] timer interrupts so far, [3] the timer's period in PIT counts,
// [4] cursor shown, [5] its column, [6] its row, [7] frames drawn,
// [8] microseconds spent drawing them, [9] the last frame's microseconds.
EMSCRIPTEN_KEEPALIVE const double* textrally_stats() {
    static double stats[10];
    if (!gHost) return stats;
    pc::Machine& machine = gHost->Machine();
    host::web::WebAudio* audio = gHost->Audio();
    stats[0] = audio ? static_cast<double>(audio->SamplesRendered()) : 0;
    stats[1] = audio ? audio->SampleRateHz() : 0;
    stats[2] = static_cast<double>(machine.EndOfInterruptCount());
    stats[3] = machine.TimerPeriodPit();
    stats[4] = machine.CursorVisible() ? 1 : 0;
    stats[5] = machine.CursorColumn();
    stats[6] = machine.CursorRow();
    stats[7] = static_cast<double>(gHost->Frames());
    stats[8] = static_cast<double>(gHost->DrawUs());
    stats[9] = static_cast<double>(gHost->LastDrawUs());
    return stats;
}

}  // extern "C"

int main() {
    // Never destroyed: the game ends inside Terminate, which does not return.
    static pc::Machine machine;
    static host::web::WebHost host(machine);
    static std::unique_ptr<host::web::WebAudio> audio;
    const int rate = web_audio_rate();
    // Without Web Audio there is no card on the bus and the game runs silent.
    if (rate > 0) {
        audio = std::make_unique<host::web::WebAudio>(machine, rate);
        host.AttachAudio(audio.get());
    }
    gHost = &host;
    shell::Shell shell(machine);
    shell.RunProgram();  // ends through the machine's EndProgram
    return 0;
}
