/*
 * Walks a module from front to back the way the player does and returns at the first fault. Where
 * each part ends decides where the next begins, so the checks must run in file order, and a length
 * is tested before the bytes it covers are read. The pattern table at the end then leads to the
 * patterns, which CheckPattern follows entry by entry. A ModuleFault with found left false means
 * the whole walk succeeded.
 */
#include "music/module_check.h"

#include <cstring>

namespace music {

namespace {

constexpr int kPatterns = 32;
constexpr std::size_t kHeaderBytes = 18;

// Digits come out lowest first, so each goes in at the front; the do loop still gives zero one
// digit: 0 becomes "0x0", 47 becomes "0x2F".
std::string Hex(std::size_t value) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return "0x" + text;
}

ModuleFault Fault(std::size_t offset, std::string what) { return ModuleFault{true, offset, std::move(what)}; }

// One pattern's stored lines, as RadPlayer::PlayTick and SkipLine read them.
ModuleFault CheckPattern(const std::uint8_t* module, std::size_t size, int pattern, std::size_t start) {
    const std::string name = "pattern " + std::to_string(pattern);
    if (start >= size) return Fault(start, name + " starts outside the file");
    std::size_t p = start;
    for (;;) {
        if (p >= size) return Fault(p, name + " ends before a line carries the last-line bit");
        const std::size_t lineAt = p;
        const bool lastLine = (module[p] & 0x80) != 0;
        ++p;
        for (;;) {
            if (p + 3 > size)
                return Fault(
                    p, name + ": the line at " + Hex(lineAt) + " ends before an entry carries the last-entry bit");
            const std::uint8_t channelByte = module[p];
            // The third byte's low nibble is the effect, and only a non-zero effect brings a
            // parameter byte: 0x1C makes a 4-byte entry, 0x10 a 3-byte one.
            const bool hasParameter = (module[p + 2] & 0x0F) != 0;
            if (hasParameter && p + 4 > size) return Fault(p, name + ": an entry's parameter lies outside the file");
            p += hasParameter ? 4 : 3;
            if (channelByte & 0x80) break;
        }
        if (lastLine) return {};
    }
}

}  // namespace

ModuleFault CheckModule(const std::uint8_t* module, std::size_t size) {
    if (size < kHeaderBytes) return Fault(size, "the file is shorter than a module's header (18 bytes)");
    if (std::memcmp(module, "RAD ", 4) != 0) return Fault(0, "no \"RAD \" signature");
    if (module[16] != 0x10) return Fault(16, "not version 1.0 (the version byte is " + Hex(module[16]) + ")");

    std::size_t p = kHeaderBytes;
    if (module[17] & 0x80) {
        while (p < size && module[p] != 0) ++p;
        if (p >= size) return Fault(kHeaderBytes, "the description has no end");
        ++p;
    }
    for (;;) {
        if (p >= size) return Fault(p, "the instrument list has no end");
        if (module[p] == 0) break;
        // A record is its number byte plus 11 data bytes. Numbers above 31 pass, since the player
        // steps over those records.
        if (p + 12 > size) return Fault(p, "instrument " + std::to_string(module[p]) + " is cut short");
        p += 12;
    }
    ++p;
    if (p >= size) return Fault(p, "the order list is missing");
    const std::size_t orderCount = module[p];
    const std::size_t orders = p + 1;
    if (orders + orderCount > size) return Fault(p, "the order list runs past the end of the file");
    const std::size_t table = orders + orderCount;
    if (table + 2 * kPatterns > size) return Fault(table, "the pattern table runs past the end of the file");
    for (std::size_t i = 0; i < orderCount; ++i) {
        const std::uint8_t entry = module[orders + i];
        // The top bit marks a jump and the low seven bits its target: with 5 orders, 0x84 passes
        // and 0x85 is a fault.
        if (entry >= 0x80 && static_cast<std::size_t>(entry & 0x7F) >= orderCount)
            return Fault(orders + i, "order entry " + std::to_string(i) + " jumps past the end of the order list");
        if (entry < 0x80 && entry >= kPatterns)
            return Fault(orders + i, "order entry " + std::to_string(i) + " names pattern " + std::to_string(entry) +
                                         " (there are 32)");
    }
    // Patterns that no order entry names are walked too, so a fault in an unplayed one also fails
    // the module.
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
        const std::size_t at = table + 2 * static_cast<std::size_t>(pattern);
        // Low byte first, counted from the start of the file: bytes 0x34 0x12 give 0x1234.
        const std::size_t start = module[at] | static_cast<std::size_t>(module[at + 1]) << 8;
        if (start == 0) continue;  // absent: 64 silent lines
        const ModuleFault fault = CheckPattern(module, size, pattern, start);
        if (fault.found) return fault;
    }
    return {};
}

}  // namespace music
