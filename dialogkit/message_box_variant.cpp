/*
 * Defines the toy's and the installer's message box variants as static data, each built once on
 * its first call. Each variant has a function that turns a button set number into an ordered list
 * of show, hide and caption steps. The toy colours its four buttons for each state, while the
 * installer has only OK and Cancel, uncoloured, and beeps on opening.
 */
#include "message_box_variant.h"

#include "button_colours.h"
#include "button_palette.h"

namespace msgbox {

namespace {

constexpr unsigned kPetTemplate = 130;
constexpr unsigned kPetBackground = 134;
constexpr int kPetPicture = 133;

constexpr unsigned kInstallerTemplate = 133;
constexpr unsigned kInstallerBackground = 135;
constexpr int kInstallerText = 1003;

std::vector<ButtonAction> PetButtonSet(int set)
{
    switch (set) {
    case DBMB_NEWUPDATE:
        // Captions are set before the buttons are shown, and OK is hidden, so only Create NEW,
        // Update and Cancel remain.
        return {{ButtonAction::Hide, kIdOk, {}},
                {ButtonAction::Caption, kIdNo, "Create NEW"},
                {ButtonAction::Caption, kIdYes, "Update"},
                {ButtonAction::Show, kIdNo, {}},
                {ButtonAction::Show, kIdYes, {}},
                {ButtonAction::Show, kIdCancel, {}}};
    case DBMB_YESNO:
        return {{ButtonAction::Hide, kIdYes, {}},
                {ButtonAction::Hide, kIdNo, {}},
                {ButtonAction::Caption, kIdOk, "Yes"},
                {ButtonAction::Show, kIdOk, {}},
                {ButtonAction::Caption, kIdCancel, "No"},
                {ButtonAction::Show, kIdCancel, {}}};
    case DBMB_OK:
        return {{ButtonAction::Show, kIdOk, {}},
                {ButtonAction::Hide, kIdCancel, {}},
                {ButtonAction::Hide, kIdYes, {}},
                {ButtonAction::Hide, kIdNo, {}}};
    default:  // the template's four buttons stay as they are
        return {};
    }
}

// Every set captions OK, but only DBMB_OK and DBMB_YESNO show Cancel, so DBMB_OKONLY,
// DBMB_NEWUPDATE and any other value leave a lone OK.
std::vector<ButtonAction> InstallerButtonSet(int set)
{
    switch (set) {
    case DBMB_OK:
        return {{ButtonAction::Caption, kIdOk, "OK"},
                {ButtonAction::Caption, kIdCancel, "Cancel"},
                {ButtonAction::Show, kIdCancel, {}}};
    case DBMB_YESNO:
        return {{ButtonAction::Caption, kIdOk, "YES"},
                {ButtonAction::Caption, kIdCancel, "NO"},
                {ButtonAction::Show, kIdCancel, {}}};
    default:
        return {{ButtonAction::Caption, kIdOk, "OK"}, {ButtonAction::Hide, kIdCancel, {}}};
    }
}

// Dark green caption while hot, with the button face colour behind the hot, normal and focused
// states; the toy's Cancel uses the same backgrounds with red hot text instead.
std::vector<SlotColour> GreenWhenHot()
{
    using namespace buttonkit;
    return {{kHotText, colours::kHotGreen}, {kHotBackground, colours::kButtonFace},
            {kNormalBackground, colours::kButtonFace}, {kFocusBackground, colours::kButtonFace}};
}

}  // namespace

const Variant& PetVariant()
{
    // A function-local static, so the returned reference stays valid for the whole run, which the
    // box's stored reference needs.
    static const Variant variant{
        kPetTemplate,
        kPetBackground,
        kPetTextControl,
        kPetPicture,
        {{kIdOk, GreenWhenHot()},
         {kIdCancel,
          {{buttonkit::kHotBackground, colours::kButtonFace}, {buttonkit::kHotText, colours::kHotRed},
           {buttonkit::kNormalBackground, colours::kButtonFace}, {buttonkit::kFocusBackground, colours::kButtonFace}}},
         {kIdYes, GreenWhenHot()},
         {kIdNo, GreenWhenHot()}},
        false,
        &PetButtonSet,
    };
    return variant;
}

const Variant& InstallerVariant()
{
    static const Variant variant{
        kInstallerTemplate, kInstallerBackground, kInstallerText, 0, {{kIdOk, {}}, {kIdCancel, {}}},
        true,               &InstallerButtonSet,
    };
    return variant;
}

}  // namespace msgbox
