// Which colour a flat owner-drawn button paints where, for each state it can
// be in, and the store of those colours. Platform-free: colours are
// 0x00BBGGRR values, the same bits as a COLORREF.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace buttonkit {

// The colour slots, in the order callers index them.
enum ColorSlot : std::uint8_t {
    kHotBackground = 0,     // pointer over the button, or pressed
    kHotText = 1,
    kNormalBackground = 2,  // pointer outside, not pressed, not focused
    kNormalText = 3,
    kFocusBackground = 4,   // focused, pointer outside, not pressed
    kFocusText = 5,         // kept for callers; focused text is drawn as normal text
};
constexpr std::size_t kColorSlotCount = 6;

class ButtonColors {
public:
    // Every background slot starts as `background`, every text slot as `text`.
    ButtonColors(std::uint32_t background, std::uint32_t text);

    // False, storing nothing, for a slot past the last.
    bool Set(std::size_t slot, std::uint32_t color);
    std::uint32_t operator[](ColorSlot slot) const { return m_colors[slot]; }

private:
    std::array<std::uint32_t, kColorSlotCount> m_colors;
};

struct ButtonState {
    bool hot = false;      // pointer over the button
    bool pressed = false;
    bool focused = false;
    bool themed = false;   // a visual theme draws face and frame
};

enum class Frame { kNone, kRaised, kSunken };

struct ButtonLook {
    std::optional<ColorSlot> background;  // none: the theme paints the face
    ColorSlot text;
    Frame frame;

    friend bool operator==(const ButtonLook& a, const ButtonLook& b)
    {
        return a.background == b.background && a.text == b.text && a.frame == b.frame;
    }
};

ButtonLook LookFor(const ButtonState& state);

}  // namespace buttonkit
