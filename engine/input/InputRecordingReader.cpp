/*
 * Parses a recording held in memory and stops at the first fault. ReadHeader must run first,
 * because it sets the read position and the key count that ReadFrame checks masks against;
 * ReadFrame is then called until it returns End or Error. The small readers advance one shared
 * position and return false on failure, which their callers pass up. The caller should hand
 * ReadFrame the same frame each time, since frame time, stick, focus and screen size keep their
 * old values when the tag leaves them out.
 */
#include "engine/input/InputRecordingReader.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {
using Format = InputRecordingFormat;

int64_t UnZigZag(uint64_t value) {
    // The low bit picks a mask of all zeros or all ones: 4 gives 2 ^ 0 = 2, and 3 gives 1 ^ -1 =
    // -2.
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
}
}  // namespace

// Returns false in every case, so a caller can return the call itself. The first message is kept,
// and its frame number is the count of complete frames read before the fault.
bool InputRecordingReader::Fail(const std::string& what) {
    if (error_.empty()) {
        error_ = what + " at byte " + std::to_string(at_) + " (frame " + std::to_string(frames_) + ")";
    }
    return false;
}

bool InputRecordingReader::Byte(uint8_t& out) {
    if (at_ >= bytes_.size()) return Fail("cut off");
    out = static_cast<uint8_t>(bytes_[at_++]);
    return true;
}

bool InputRecordingReader::Varint(uint64_t& out) {
    out = 0;
    // The shift runs from 0 to 63, so a number has ten bytes at most, and a tenth that still
    // announces another fails. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t b = 0;
        if (!Byte(b)) return false;
        out |= static_cast<uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) return true;
    }
    return Fail("a number longer than 64 bits");
}

bool InputRecordingReader::Fixed64(uint64_t& out) {
    out = 0;
    for (int i = 0; i < 8; ++i) {
        uint8_t b = 0;
        if (!Byte(b)) return false;
        out |= static_cast<uint64_t>(b) << (8 * i);
    }
    return true;
}

bool InputRecordingReader::Float(float& out) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t b = 0;
        if (!Byte(b)) return false;
        bits |= static_cast<uint32_t>(b) << (8 * i);
    }
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool InputRecordingReader::FiniteFloat(float& out, const char* what) {
    if (!Float(out)) return false;
    // A NaN would slip past later checks of the form v < low or v > high, because both comparisons
    // are false for it.
    if (!std::isfinite(out)) return Fail(std::string(what) + " is not a finite number");
    return true;
}

bool InputRecordingReader::Text(std::string& out) {
    uint64_t size = 0;
    if (!Varint(size)) return false;
    if (size > Format::kMaxTextBytes) return Fail("a text of " + std::to_string(size) + " bytes");
    // Comparing with the bytes left, rather than adding size to at_, cannot overflow; at_ never
    // passes the end, so the difference is never negative.
    if (size > bytes_.size() - at_) return Fail("cut off");
    out.assign(bytes_.substr(at_, size));
    at_ += size;
    return true;
}

bool InputRecordingReader::Preference(InputRecordingHeader& header) {
    std::string key;
    uint8_t type = 0;
    if (!Text(key) || !Byte(type)) return false;
    if (type == 0) {
        uint64_t raw = 0;
        if (!Varint(raw)) return false;
        const int64_t value = UnZigZag(raw);
        // Checked while still 64 bits wide, since the cast to int would silently change a larger
        // value.
        if (value < INT32_MIN || value > INT32_MAX) return Fail("preference " + key + " out of range");
        header.preferences.emplace_back(key, static_cast<int>(value));
    } else if (type == 1) {
        float value = 0;
        // Unlike the floats of a frame, a preference may be infinite or NaN and is kept as stored.
        if (!Float(value)) return false;
        header.preferences.emplace_back(key, value);
    } else if (type == 2) {
        std::string value;
        if (!Text(value)) return false;
        header.preferences.emplace_back(key, std::move(value));
    } else {
        return Fail("preference " + key + " of unknown type " + std::to_string(type));
    }
    return true;
}

bool InputRecordingReader::ReadHeader(InputRecordingHeader& header) {
    header = {};
    // The length test comes first so that memcmp does not read past the end of a short input.
    if (bytes_.size() < sizeof Format::kMagic ||
        std::memcmp(bytes_.data(), Format::kMagic, sizeof Format::kMagic) != 0) {
        return Fail("not an input recording");
    }
    at_ = sizeof Format::kMagic;
    uint8_t version = 0;
    if (!Byte(version)) return false;
    if (version != Format::kVersion)
        return Fail("format version " + std::to_string(version) + " is not read");
    uint64_t width = 0;
    uint64_t height = 0;
    uint64_t keys = 0;
    uint64_t count = 0;
    if (!Varint(header.seed) || !Varint(width) || !Varint(height) || !Fixed64(header.contentId) ||
        !Varint(keys) || !Varint(count)) {
        return false;
    }
    const auto screenOk = [](uint64_t v) { return v >= 1 && v <= Format::kMaxScreenPixels; };
    if (!screenOk(width) || !screenOk(height)) return Fail("a screen size out of range");
    // A frame keeps its keys in 32-bit masks, so more keys than that could not be represented.
    if (keys > 32) return Fail(std::to_string(keys) + " keys");
    if (count > Format::kMaxPreferences) return Fail(std::to_string(count) + " preferences");
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.keyCount = keyCount_ = static_cast<uint32_t>(keys);
    for (uint64_t i = 0; i < count; ++i) {
        if (!Preference(header)) return false;
    }
    return true;
}

bool InputRecordingReader::Pointers(InputFrame& frame) {
    uint64_t count = 0;
    if (!Varint(count)) return false;
    // The writer sets the pointer tag only for a non-empty list, so zero is an error. The upper
    // limit is tested before resize, so a corrupt count cannot ask for a huge allocation.
    if (count == 0 || count > Format::kMaxPointersPerFrame)
        return Fail(std::to_string(count) + " pointer events");
    frame.pointers.resize(count);
    for (PointerEvent& p : frame.pointers) {
        uint64_t id = 0;
        uint8_t phase = 0;
        if (!Varint(id) || !Byte(phase)) return false;
        const int64_t pointer = UnZigZag(id);
        if (pointer < INT32_MIN || pointer > INT32_MAX) return Fail("a pointer id out of range");
        // Up is the last phase; one added after it would be refused until this bound moves too.
        if (phase > static_cast<uint8_t>(PointerEvent::Phase::Up))
            return Fail("a pointer phase out of range");
        p.pointerId = static_cast<int>(pointer);
        p.phase = static_cast<PointerEvent::Phase>(phase);
        if (!FiniteFloat(p.position.x, "a pointer position") ||
            !FiniteFloat(p.position.y, "a pointer position"))
            return false;
    }
    return true;
}

InputRecordingReader::Step InputRecordingReader::ReadFrame(InputFrame& frame) {
    uint8_t tag = 0;
    if (!Byte(tag)) return Step::Error;
    // This has to come before the test for unknown bits, which 0xFF would fail.
    if (tag == Format::kTagEnd) {
        if (!Varint(endFrames_) || !Fixed64(endDigest_)) return Step::Error;
        if (endFrames_ != frames_) {
            Fail("the end says " + std::to_string(endFrames_) + " frames");
            return Step::Error;
        }
        // The || is evaluated before the ?:, and Fail returns false, so leftover bytes lead to
        // Error.
        return at_ == bytes_.size() || Fail("bytes after the end") ? Step::End : Step::Error;
    }
    constexpr uint8_t kKnown = Format::kTagDt | Format::kTagPointers | Format::kTagKeys | Format::kTagStick |
                               Format::kTagFocus | Format::kTagScreen;
    if (tag & ~kKnown) {
        Fail("an unknown frame tag " + std::to_string(tag));
        return Step::Error;
    }
    // The pointer bit means that events follow, not that they changed, so the events of the
    // previous frame must not carry over.
    frame.pointers.clear();
    frame.pressed = 0;
    bool ok = true;
    if (ok && (tag & Format::kTagDt)) {
        ok = FiniteFloat(frame.dt, "a frame time");
        // Zero is valid, as a paused window records it.
        if (ok && (frame.dt < 0 || frame.dt > Format::kMaxFrameSeconds))
            ok = Fail("a frame time out of range");
    }
    if (ok && (tag & Format::kTagPointers)) ok = Pointers(frame);
    if (ok && (tag & Format::kTagKeys)) {
        uint64_t held = 0;
        uint64_t pressed = 0;
        ok = Varint(held) && Varint(pressed);
        // With 14 keys the mask is (1 << 14) - 1 = 0x3FFF, so a set bit 14 or higher is refused.
        const uint64_t known = keyCount_ >= 32 ? 0xFFFFFFFFull : (uint64_t{1} << keyCount_) - 1;
        if (ok && ((held | pressed) & ~known)) ok = Fail("a key outside the recording's keys");
        frame.held = static_cast<uint32_t>(held);
        frame.pressed = static_cast<uint32_t>(pressed);
    }
    if (ok && (tag & Format::kTagStick))
        ok = FiniteFloat(frame.stick.x, "the stick") && FiniteFloat(frame.stick.y, "the stick");
    if (ok && (tag & Format::kTagFocus)) {
        uint8_t focused = 0;
        ok = Byte(focused);
        // Only the two values the writer produces are accepted.
        if (ok && focused > 1) ok = Fail("a focus flag out of range");
        frame.focused = focused == 1;
    }
    if (ok && (tag & Format::kTagScreen)) {
        ok = FiniteFloat(frame.screen.x, "the screen size") && FiniteFloat(frame.screen.y, "the screen size");
        const auto inRange = [](float v) { return v >= 1 && v <= Format::kMaxScreenPixels; };
        if (ok && !(inRange(frame.screen.x) && inRange(frame.screen.y)))
            ok = Fail("a screen size out of range");
    }
    // The frame may already hold some of the new parts here, so it is not usable after an error.
    if (!ok) return Step::Error;
    // Counted only once the whole frame is read, so the total can be checked against the end
    // record.
    ++frames_;
    return Step::Frame;
}

}  // namespace engine
