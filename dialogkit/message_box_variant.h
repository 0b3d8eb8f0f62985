// What differs between the two programs' message boxes, as plain data: the
// resources, the buttons with their colours, and what each button set does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Button sets, chosen by the caller. Values not listed act as DBMB_OKONLY.
constexpr int DBMB_OK = 0;
constexpr int DBMB_NEWUPDATE = 1;
constexpr int DBMB_YESNO = 4;
constexpr int DBMB_OKONLY = 255;

namespace msgbox {

// Dialog and control IDs the boxes share with the platform's dialog manager.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;
// The toy's message text; clicks on it are taken and ignored.
constexpr int kPetTextControl = 131;

struct SlotColour {
    int slot;
    std::uint32_t colour;
};

struct Button {
    int controlId;
    std::vector<SlotColour> colours;  // set in this order, after the theme helper
};

// One step of a button set: show, hide or re-caption a button.
struct ButtonAction {
    enum Op { Show, Hide, Caption } op;
    int controlId;
    std::string caption;  // for Caption
    friend bool operator==(const ButtonAction& a, const ButtonAction& b)
    {
        return a.op == b.op && a.controlId == b.controlId && a.caption == b.caption;
    }
};

struct Variant {
    unsigned templateId;
    unsigned backgroundBitmap;
    int textControl;
    int pictureControl;            // 0: the box shows no picture
    std::vector<Button> buttons;   // bound in this order
    bool beepOnOpen;
    std::vector<ButtonAction> (*buttonSet)(int set);
};

const Variant& PetVariant();
const Variant& InstallerVariant();

}  // namespace msgbox
