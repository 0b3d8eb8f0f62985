// The programs' own modal message box: a bitmap-shaped, topmost box with a
// centred text and up to four kit buttons, in the variant its program links.
#pragma once

#include <array>

#include "bitmap_dialog.h"
#include "message_box_variant.h"
#include "theme_helper.h"
#include "xp_style_button.h"

// Each program links one definition of each: its variant of the box and the
// application's theme helper.
const msgbox::Variant& ProgramMessageBoxVariant();
CThemeHelperST& ProgramThemeHelper();

class CdBMessageBox : public CBitmapDialog {
public:
    explicit CdBMessageBox(CWnd* parent = nullptr);

    CString m_strMessage;
    int m_nButtonSet = DBMB_OKONLY;
    int m_nPictureBitmap = 0;  // low 16 bits: the picture's bitmap resource

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnMessageTextClicked() {}
    DECLARE_MESSAGE_MAP()

private:
    static constexpr size_t kMaxButtons = 4;
    CXPStyleButtonST* ButtonById(int controlId);
    void ShowPicture();

    const msgbox::Variant& m_variant;
    std::array<CXPStyleButtonST, kMaxButtons> m_buttons;
    CStatic m_picture;
    CBitmap m_pictureBitmap;  // shown by m_picture, freed with the box
};
