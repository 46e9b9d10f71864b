/*
 * Encodes a recording by appending to a string the caller owns. AppendHeader comes first, then
 * AppendFrame for each frame in turn, then AppendEnd. The parts carry no labels, so their order
 * here must match the order in which InputRecordingReader reads them.
 */
#include "engine/input/InputRecordingFormat.h"

#include <cstring>
#include <variant>

namespace engine {

namespace {
// Keeps small magnitudes small whatever their sign: 0, -1, 1, -2 become 0, 1, 2, 3. Without it, -1
// would take ten varint bytes. The right shift yields all ones for a negative value.
uint64_t ZigZag(int64_t value) {
    return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
}
}  // namespace

void InputRecordingFormat::AppendVarint(std::string& out, uint64_t value) {
    // Seven bits go out at a time, lowest first, with the top bit set while more follow: 300
    // becomes 0xAC 0x02.
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void InputRecordingFormat::AppendFixed64(std::string& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void InputRecordingFormat::AppendFloat(std::string& out, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Shifting the bits out fixes the byte order whatever the machine's own order is.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void InputRecordingFormat::AppendText(std::string& out, const std::string& text) {
    AppendVarint(out, text.size());
    out += text;
}

void InputRecordingFormat::AppendHeader(std::string& out, const InputRecordingHeader& header) {
    out.append(kMagic, sizeof kMagic);
    out.push_back(static_cast<char>(kVersion));
    AppendVarint(out, header.seed);
    AppendVarint(out, static_cast<uint64_t>(header.width));
    AppendVarint(out, static_cast<uint64_t>(header.height));
    AppendFixed64(out, header.contentId);
    AppendVarint(out, header.keyCount);
    AppendVarint(out, header.preferences.size());
    for (const auto& [key, value] : header.preferences) {
        AppendText(out, key);
        // The variant's index serves as the type byte. The reader takes 0 as int, 1 as float and 2
        // as text, so reordering the alternatives would break existing recordings.
        out.push_back(static_cast<char>(value.index()));
        if (const int* i = std::get_if<int>(&value)) {
            AppendVarint(out, ZigZag(*i));
        } else if (const float* f = std::get_if<float>(&value)) {
            AppendFloat(out, *f);
        } else {
            AppendText(out, std::get<std::string>(value));
        }
    }
}

void InputRecordingFormat::AppendFrame(std::string& out, const InputFrame& previous,
                                       const InputFrame& frame) {
    uint8_t tag = 0;
    if (frame.dt != previous.dt) tag |= kTagDt;
    // Events are not compared with the previous frame's: the same list twice is two sets of
    // events.
    if (!frame.pointers.empty()) tag |= kTagPointers;
    if (frame.held != previous.held || frame.pressed != previous.pressed) tag |= kTagKeys;
    if (frame.stick != previous.stick) tag |= kTagStick;
    if (frame.focused != previous.focused) tag |= kTagFocus;
    if (frame.screen != previous.screen) tag |= kTagScreen;
    // The tag tells the reader which parts follow. A frame where only the focus changed is two
    // bytes, 16 and the flag.
    out.push_back(static_cast<char>(tag));
    if (tag & kTagDt) AppendFloat(out, frame.dt);
    if (tag & kTagPointers) {
        AppendVarint(out, frame.pointers.size());
        for (const PointerEvent& p : frame.pointers) {
            AppendVarint(out, ZigZag(p.pointerId));
            out.push_back(static_cast<char>(p.phase));
            AppendFloat(out, p.position.x);
            AppendFloat(out, p.position.y);
        }
    }
    if (tag & kTagKeys) {
        AppendVarint(out, frame.held);
        AppendVarint(out, frame.pressed);
    }
    if (tag & kTagStick) {
        AppendFloat(out, frame.stick.x);
        AppendFloat(out, frame.stick.y);
    }
    if (tag & kTagFocus) out.push_back(frame.focused ? 1 : 0);
    if (tag & kTagScreen) {
        AppendFloat(out, frame.screen.x);
        AppendFloat(out, frame.screen.y);
    }
}

void InputRecordingFormat::AppendEnd(std::string& out, uint64_t frames, uint64_t digest) {
    // No frame can have this tag, since its six bits add up to at most 63.
    out.push_back(static_cast<char>(kTagEnd));
    AppendVarint(out, frames);
    AppendFixed64(out, digest);
}

}  // namespace engine
