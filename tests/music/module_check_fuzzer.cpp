// libFuzzer target for the module check: whatever it lets through is played
// on a buffer of exactly the input's size, so under AddressSanitizer a byte the
// check missed is a report. Built with clang and -DTEXTRALLY_FUZZ=ON:
//   CXX=clang++ cmake -B build/fuzz -G Ninja -DTEXTRALLY_FUZZ=ON && cmake --build build/fuzz --target module_check_fuzzer
//   build/fuzz/tests/music/module_check_fuzzer -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <memory>

#include "music/module_check.h"
#include "music/rad_player.h"
#include "pc/machine.h"

namespace {

class StillHost : public pc::HostInterface {
public:
    void Sleep(std::uint32_t) override {}
    void WaitForKey() override {}
    void Poll() override {}
    [[noreturn]] void Terminate(int) override { __builtin_trap(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (music::CheckModule(data, size).found) return 0;
    const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[size]);
    std::copy(data, data + size, exact.get());
    pc::Machine machine;
    StillHost host;
    machine.AttachHost(&host);
    music::RadPlayer player(machine);
    player.Load(exact.get());
    for (int tick = 0; tick < 2000; ++tick) player.PlayTick();
    return 0;
}
