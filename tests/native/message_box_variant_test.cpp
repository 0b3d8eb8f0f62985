// What each button set leaves on screen, for both programs' boxes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "message_box_variant.h"

namespace {

// One button as the test sees it. Equality compares both fields, so an EXPECT_EQ on two Screens
// fails on a wrong caption as well as on a wrong visibility.
struct ButtonState {
    bool visible;
    std::string caption;
    friend bool operator==(const ButtonState& a, const ButtonState& b)
    {
        return a.visible == b.visible && a.caption == b.caption;
    }
};
using Screen = std::map<int, ButtonState>;

// gtest finds this overload by argument-dependent lookup in the same namespace. It prints a
// mismatching button as, for example, shown "OK" instead of raw bytes.
void PrintTo(const ButtonState& state, std::ostream* out)
{
    *out << (state.visible ? "shown " : "hidden ") << '"' << state.caption << '"';
}

// The buttons as the dialog templates create them.
const Screen kPetTemplate{{1, {true, "OK"}}, {2, {true, "Cancel"}}, {6, {true, "Yes"}}, {7, {true, "No"}}};
// The installer template creates Cancel hidden. Any button set that should leave Cancel on screen
// must therefore carry an explicit Show for control 2.
const Screen kInstallerTemplate{{1, {true, "OK"}}, {2, {false, "Cancel"}}};

// Replays the variant's actions for `set` on a copy of the template, in list order, so a later
// action on the same control overrides an earlier one. The template is taken by value, so the
// shared constants stay untouched between cases.
Screen Apply(const msgbox::Variant& variant, Screen screen, int set)
{
    for (const msgbox::ButtonAction& action : variant.buttonSet(set)) {
        // at() throws std::out_of_range when an action names a control the template does not
        // create; gtest reports that as a failed test.
        ButtonState& button = screen.at(action.controlId);
        if (action.op == msgbox::ButtonAction::Show)
            button.visible = true;
        else if (action.op == msgbox::ButtonAction::Hide)
            button.visible = false;
        else
            button.caption = action.caption;
    }
    return screen;
}

// Keeps only visible buttons, so expected screens list just what the user sees and a hidden
// button's caption never affects the comparison.
Screen Visible(const Screen& screen)
{
    Screen shown;
    for (const auto& [id, state] : screen)
        if (state.visible)
            shown.emplace(id, state);
    return shown;
}

// `pet` picks both the variant and its template. `set` goes to buttonSet unchanged, including
// values no list exists for and negative ones.
struct Case {
    const char* name;
    bool pet;
    int set;
    Screen visible;
};

class ButtonSetTest : public ::testing::TestWithParam<Case> {};

TEST_P(ButtonSetTest, LeavesExactlyTheseButtonsVisible)
{
    const Case& c = GetParam();
    const msgbox::Variant& variant = c.pet ? msgbox::PetVariant() : msgbox::InstallerVariant();
    // For example, PetYesNo starts from the four pet buttons, applies the YESNO actions, and must
    // end with only controls 1 and 2 shown, captioned Yes and No.
    EXPECT_EQ(Visible(Apply(variant, c.pet ? kPetTemplate : kInstallerTemplate, c.set)), c.visible);
}

// The unlisted and negative cases differ by program: the pet box keeps its whole template, while
// the installer box falls back to the OK-only layout.
INSTANTIATE_TEST_SUITE_P(
    Sets, ButtonSetTest,
    ::testing::Values(
        Case{"PetOk", true, DBMB_OK, {{1, {true, "OK"}}}},
        Case{"PetNewUpdate", true, DBMB_NEWUPDATE, {{2, {true, "Cancel"}}, {6, {true, "Update"}}, {7, {true, "Create NEW"}}}},
        Case{"PetYesNo", true, DBMB_YESNO, {{1, {true, "Yes"}}, {2, {true, "No"}}}},
        Case{"PetOkOnlyKeepsTemplate", true, DBMB_OKONLY, kPetTemplate},
        Case{"PetUnlistedKeepsTemplate", true, 2, kPetTemplate},
        Case{"PetNegativeKeepsTemplate", true, -1, kPetTemplate},
        Case{"InstallerOk", false, DBMB_OK, {{1, {true, "OK"}}, {2, {true, "Cancel"}}}},
        Case{"InstallerYesNoInCapitals", false, DBMB_YESNO, {{1, {true, "YES"}}, {2, {true, "NO"}}}},
        Case{"InstallerOkOnly", false, DBMB_OKONLY, {{1, {true, "OK"}}}},
        Case{"InstallerNewUpdateIsOkOnly", false, DBMB_NEWUPDATE, {{1, {true, "OK"}}}},
        Case{"InstallerUnlistedIsOkOnly", false, 77, {{1, {true, "OK"}}}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// Pins the resource and control ids each variant uses, the beep flag, and how many buttons each
// binds.
TEST(MessageBoxVariant, ResourcesAndButtonsPerProgram)
{
    const msgbox::Variant& pet = msgbox::PetVariant();
    EXPECT_EQ(pet.templateId, 130u);
    EXPECT_EQ(pet.backgroundBitmap, 134u);
    EXPECT_EQ(pet.textControl, 131);
    EXPECT_EQ(pet.pictureControl, 133);
    EXPECT_FALSE(pet.beepOnOpen);
    ASSERT_EQ(pet.buttons.size(), 4u);
    EXPECT_EQ(pet.buttons[0].controlId, 1);  // bound in template order 1, 2, 6, 7
    EXPECT_EQ(pet.buttons[1].controlId, 2);
    EXPECT_EQ(pet.buttons[2].controlId, 6);
    EXPECT_EQ(pet.buttons[3].controlId, 7);

    const msgbox::Variant& installer = msgbox::InstallerVariant();
    EXPECT_EQ(installer.templateId, 133u);
    EXPECT_EQ(installer.backgroundBitmap, 135u);
    EXPECT_EQ(installer.textControl, 1003);
    EXPECT_EQ(installer.pictureControl, 0);
    EXPECT_TRUE(installer.beepOnOpen);
    ASSERT_EQ(installer.buttons.size(), 2u);
    // An empty colour list means no slot is recoloured for any installer button.
    for (const msgbox::Button& button : installer.buttons)
        EXPECT_TRUE(button.colours.empty()) << "installer buttons keep the kit's colours";
}

// Slot -> colour after the colours are applied in order.
std::map<int, std::uint32_t> Colours(const msgbox::Button& button)
{
    std::map<int, std::uint32_t> slots;
    // A later entry for the same slot overwrites an earlier one, so the map holds each slot's
    // final colour. Slots never set are absent, so comparing whole maps also rejects extra
    // coloured slots.
    for (const msgbox::SlotColour& c : button.colours)
        slots[c.slot] = c.colour;
    return slots;
}

TEST(MessageBoxVariant, PetButtonsTurnGreenOrRedWhenHotOnALightFace)
{
    // The two expected maps differ only in slot 1.
    const std::map<int, std::uint32_t> green{{0, 0xF0EBE9}, {1, 0x25660B}, {2, 0xF0EBE9}, {4, 0xF0EBE9}};
    const std::map<int, std::uint32_t> red{{0, 0xF0EBE9}, {1, 0x0000FF}, {2, 0xF0EBE9}, {4, 0xF0EBE9}};
    // Control 2 must get the red map and every other pet button the green one. The control id is
    // streamed so a failure names the button.
    for (const msgbox::Button& button : msgbox::PetVariant().buttons)
        EXPECT_EQ(Colours(button), button.controlId == 2 ? red : green) << "control " << button.controlId;
}

}  // namespace
