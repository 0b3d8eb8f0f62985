/*
 * Stores the six button colours and maps a button's state to the slots it paints with. An active
 * theme leaves the face and frame unpainted; otherwise hot or pressed wins over focus for the
 * background.
 */
#include "button_palette.h"

namespace buttonkit {

ButtonColors::ButtonColors(std::uint32_t background, std::uint32_t text)
    : m_colors{background, text, background, text, background, text}
{
}

bool ButtonColors::Set(std::size_t slot, std::uint32_t color)
{
    if (slot >= kColorSlotCount)
        return false;
    m_colors[slot] = color;
    return true;
}

ButtonLook LookFor(const ButtonState& state)
{
    const bool active = state.hot || state.pressed;
    // Text is the hot colour whenever the button is active; focus alone never changes it, so
    // kFocusText is not read here.
    ButtonLook look{std::nullopt, active ? kHotText : kNormalText, Frame::kNone};
    if (state.themed)
        return look;
    look.background = active ? kHotBackground : state.focused ? kFocusBackground : kNormalBackground;
    look.frame = state.pressed ? Frame::kSunken : state.hot ? Frame::kRaised : Frame::kNone;
    return look;
}

}  // namespace buttonkit
