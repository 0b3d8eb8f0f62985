/*
 * Implements the modal message box. The constructor takes the program's variant, and data exchange
 * binds the variant's buttons, text and optional picture to controls. OnInitDialog then shapes the
 * box, colours the buttons, applies the caller's button set and shows the message. The caller sets
 * m_strMessage, m_nButtonSet and m_nPictureBitmap before the dialog opens, since OnInitDialog
 * reads them.
 */
#include "message_box.h"

namespace {
constexpr COLORREF kOutlineKey = RGB(0, 0, 0);  // black around the panel is cut away
}  // namespace

// Yes goes to the OK handler and No to the Cancel handler, so the caller sees each answer only as
// OK or Cancel.
BEGIN_MESSAGE_MAP(CdBMessageBox, CBitmapDialog)
    ON_BN_CLICKED(msgbox::kIdOk, &CdBMessageBox::OnOK)
    ON_BN_CLICKED(msgbox::kIdNo, &CdBMessageBox::OnCancel)
    ON_BN_CLICKED(msgbox::kIdCancel, &CdBMessageBox::OnCancel)
    ON_BN_CLICKED(msgbox::kIdYes, &CdBMessageBox::OnOK)
    ON_BN_CLICKED(msgbox::kPetTextControl, &CdBMessageBox::OnMessageTextClicked)
END_MESSAGE_MAP()

CdBMessageBox::CdBMessageBox(CWnd* parent)
    : CBitmapDialog(ProgramMessageBoxVariant().templateId, parent), m_variant(ProgramMessageBoxVariant())
{
}

void CdBMessageBox::DoDataExchange(CDataExchange* dx)
{
    CBitmapDialog::DoDataExchange(dx);
    // Button i of the variant binds to m_buttons[i], so a variant may list at most kMaxButtons
    // buttons.
    for (size_t i = 0; i < m_variant.buttons.size(); ++i)
        DDX_Control(dx, m_variant.buttons[i].controlId, m_buttons[i]);
    DDX_Text(dx, m_variant.textControl, m_strMessage);
    if (m_variant.pictureControl)
        DDX_Control(dx, m_variant.pictureControl, m_picture);
}

CXPStyleButtonST* CdBMessageBox::ButtonById(int controlId)
{
    for (size_t i = 0; i < m_variant.buttons.size(); ++i)
        if (m_variant.buttons[i].controlId == controlId)
            return &m_buttons[i];
    return nullptr;
}

void CdBMessageBox::ShowPicture()
{
    const HANDLE image = ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(LOWORD(m_nPictureBitmap)),
                                      IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
    if (m_pictureBitmap.Attach(image))
        m_picture.SetBitmap(m_pictureBitmap);
}

BOOL CdBMessageBox::OnInitDialog()
{
    CBitmapDialog::OnInitDialog();

    UseShapedLook(m_variant.backgroundBitmap, kOutlineKey);

    for (size_t i = 0; i < m_variant.buttons.size(); ++i) {
        m_buttons[i].SetThemeHelper(&ProgramThemeHelper());
        for (const msgbox::SlotColour& c : m_variant.buttons[i].colours)
            m_buttons[i].SetColor(static_cast<BYTE>(c.slot), c.colour, TRUE);
    }

    if (m_variant.pictureControl)
        ShowPicture();

    // Actions run in order, and a later action on the same button overrides an earlier one; IDs
    // with no button in the variant are skipped. Example: the toy's DBMB_YESNO hides Yes and No,
    // then shows OK captioned Yes and Cancel captioned No.
    for (const msgbox::ButtonAction& action : m_variant.buttonSet(m_nButtonSet)) {
        CXPStyleButtonST* button = ButtonById(action.controlId);
        if (!button)
            continue;
        switch (action.op) {
        case msgbox::ButtonAction::Show:
            button->ShowWindow(SW_SHOW);
            break;
        case msgbox::ButtonAction::Hide:
            button->ShowWindow(SW_HIDE);
            break;
        case msgbox::ButtonAction::Caption:
            button->SetWindowText(action.caption.c_str());
            break;
        }
    }

    SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    UpdateData(FALSE);
    if (m_variant.beepOnOpen)
        ::MessageBeep(MB_ICONINFORMATION);
    return TRUE;
}
