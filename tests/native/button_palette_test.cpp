// The flat button's colour rules: which slot paints the face and the caption
// and which frame is drawn in each state, and the six-slot colour store.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "button_palette.h"

namespace buttonkit {

// gtest finds PrintTo by argument-dependent lookup in buttonkit, so a failed comparison prints the
// slots and frame; an unset background prints none.
void PrintTo(const ButtonLook& look, std::ostream* os)
{
    *os << "{background ";
    if (look.background)
        *os << static_cast<int>(*look.background);
    else
        *os << "none";
    *os << ", text " << static_cast<int>(look.text) << ", frame " << static_cast<int>(look.frame) << "}";
}

namespace {

// name becomes the instance's test name, so each must be unique and made only of letters, digits
// and underscores.
struct LookCase {
    const char* name;
    ButtonState state;
    ButtonLook look;
};

// These named flags fill the state's positional fields, in the order hot, pressed, focused,
// themed.
constexpr bool kHot = true;
constexpr bool kPressed = true;
constexpr bool kFocused = true;
constexpr bool kThemed = true;

// Pressed wins the frame (sunken) over hot (raised), and either one takes the hot slots. Focus
// alone swaps only the face. Themed drops background and frame but still uses hot text when hot or
// pressed.
const LookCase kLookCases[] = {
    {"normal", {}, {kNormalBackground, kNormalText, Frame::kNone}},
    {"hot", {kHot, false, false, false}, {kHotBackground, kHotText, Frame::kRaised}},
    // Pressed from the keyboard: the pointer may be anywhere.
    {"pressed", {false, kPressed, false, false}, {kHotBackground, kHotText, Frame::kSunken}},
    {"hot_pressed", {kHot, kPressed, false, false}, {kHotBackground, kHotText, Frame::kSunken}},
    // Focus changes only the face; its text slot is never painted.
    {"focused", {false, false, kFocused, false}, {kFocusBackground, kNormalText, Frame::kNone}},
    {"focused_hot", {kHot, false, kFocused, false}, {kHotBackground, kHotText, Frame::kRaised}},
    {"focused_pressed", {false, kPressed, kFocused, false}, {kHotBackground, kHotText, Frame::kSunken}},
    {"focused_hot_pressed", {kHot, kPressed, kFocused, false}, {kHotBackground, kHotText, Frame::kSunken}},
    // The theme draws face and frame; only the caption keeps its slot.
    {"themed", {false, false, false, kThemed}, {std::nullopt, kNormalText, Frame::kNone}},
    {"themed_hot", {kHot, false, false, kThemed}, {std::nullopt, kHotText, Frame::kNone}},
    {"themed_pressed", {false, kPressed, false, kThemed}, {std::nullopt, kHotText, Frame::kNone}},
    {"themed_focused", {false, false, kFocused, kThemed}, {std::nullopt, kNormalText, Frame::kNone}},
    {"themed_focused_hot", {kHot, false, kFocused, kThemed}, {std::nullopt, kHotText, Frame::kNone}},
};

class ButtonLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(ButtonLookTest, PaintsTheSlotsAndFrameOfTheState)
{
    EXPECT_EQ(LookFor(GetParam().state), GetParam().look);
}

// The lambda names each generated test after its row, e.g.
// States/ButtonLookTest.PaintsTheSlotsAndFrameOfTheState/hot.
INSTANTIATE_TEST_SUITE_P(States, ButtonLookTest, ::testing::ValuesIn(kLookCases),
                         [](const ::testing::TestParamInfo<LookCase>& c) { return std::string(c.param.name); });

constexpr std::uint32_t kFace = 0x00D4D0C8;
constexpr std::uint32_t kInk = 0x00000000;
// Lists every slot once, so the loops below read all six.
constexpr ColorSlot kAllSlots[] = {kHotBackground, kHotText,        kNormalBackground,
                                   kNormalText,    kFocusBackground, kFocusText};

// The constructor's first colour fills the three background slots and its second fills the three
// text slots.
TEST(ButtonColorsTest, BackgroundSlotsStartAsFaceAndTextSlotsAsInk)
{
    const ButtonColors colors(kFace, kInk);
    for (ColorSlot slot : kAllSlots) {
        const bool isText = slot == kHotText || slot == kNormalText || slot == kFocusText;
        EXPECT_EQ(colors[slot], isText ? kInk : kFace) << "slot " << static_cast<int>(slot);
    }
}

// Reads are compared against an untouched store rather than fixed colours, so the check holds
// whatever the defaults are.
TEST(ButtonColorsTest, SetChangesOnlyTheGivenSlot)
{
    const ButtonColors untouched(kFace, kInk);
    const std::uint32_t peach = 0x00A9D4FF;
    for (ColorSlot target : kAllSlots) {
        // A new store per target keeps an earlier Set from leaking into the next check.
        ButtonColors colors(kFace, kInk);
        ASSERT_TRUE(colors.Set(target, peach));
        for (ColorSlot slot : kAllSlots) {
            EXPECT_EQ(colors[slot], slot == target ? peach : untouched[slot])
                << "set " << static_cast<int>(target) << ", read " << static_cast<int>(slot);
        }
    }
}

TEST(ButtonColorsTest, SlotPastTheLastIsRefusedAndStoresNothing)
{
    ButtonColors colors(kFace, kInk);
    const std::uint32_t red = 0x000000FF;
    // kColorSlotCount is one past the last slot; both refusals must return false and leave all six
    // slots as constructed.
    EXPECT_FALSE(colors.Set(kColorSlotCount, red));
    EXPECT_FALSE(colors.Set(255, red));
    const ButtonColors untouched(kFace, kInk);
    for (ColorSlot slot : kAllSlots)
        EXPECT_EQ(colors[slot], untouched[slot]) << "slot " << static_cast<int>(slot);
}

}  // namespace
}  // namespace buttonkit
