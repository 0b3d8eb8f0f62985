/*
 * Runs the toy's main window. OnInitDialog first refuses a second copy through a named event, then
 * checks that the sound file in the current directory opens. After either refusal's message it
 * ends the process. Only after both checks pass does it add the about entry and icon, cut the
 * window to the dog and colour the buttons. BARK hides itself, shows STOP and starts a CBarkThread
 * that barks until the process ends; STOP closes the dialog through CDialog::OnCancel.
 */
#include "rufkin_dlg.h"

#include <cstdlib>
#include <memory>

#include "about_dlg.h"
#include "button_colours.h"
#include "app_icon.h"
#include "bark_thread.h"
#include "current_directory.h"
#include "message_box.h"
#include "resource.h"
#include "sound_file.h"

namespace {
constexpr char kInstanceEventName[] = "Rufkin";
constexpr char kAlreadyRunningMessage[] = "\n\nInstance of this program is already running on this PC ...\n";
constexpr COLORREF kDogOutlineKey = colours::kWhite;  // the dog is drawn on white
constexpr UINT kSystemCommandMask = 0xFFF0;              // the low four bits are the system's

// Start-up messages use the OK button set with the exclamation picture.
void ShowStartupMessage(const std::string& text)
{
    CdBMessageBox box;
    box.m_strMessage = text.c_str();
    box.m_nButtonSet = DBMB_OK;
    box.m_nPictureBitmap = IDB_EXCLAMATION;
    box.DoModal();
}
}  // namespace

bool CanOpenForReading(const std::string& path)
{
    // Share mode 0 asks for exclusive access; the handle closes when `file` leaves scope.
    const CHandle file(
        ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(file);
}

// STOP is IDCANCEL, bound straight to the base class's OnCancel.
BEGIN_MESSAGE_MAP(CRufkinDlg, CBitmapDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDOK, &CRufkinDlg::OnBark)
    ON_BN_CLICKED(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CRufkinDlg::CRufkinDlg() : CBitmapDialog(IDD_RUFKIN_DIALOG), m_hAppIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

void CRufkinDlg::DoDataExchange(CDataExchange* dx)
{
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_btnStop);
    DDX_Control(dx, IDOK, m_btnBark);
}

BOOL CRufkinDlg::OnInitDialog()
{
    // The named event marks the running toy for as long as the process lives.
    static CHandle instanceMarker;
    // An auto-reset, unsignalled event; only the existence of the name matters, and the static
    // handle keeps the name held until exit.
    const HANDLE marker = ::CreateEventA(nullptr, FALSE, FALSE, kInstanceEventName);
    // Read before Attach, so no other call can change the error first.
    const DWORD error = ::GetLastError();
    instanceMarker.Attach(marker);
    // Only an existing name counts; if creation fails in any other way, the toy still runs.
    if (error == ERROR_ALREADY_EXISTS)
        RefuseSecondInstance();

    // The base set-up runs only after the instance check has passed.
    CBitmapDialog::OnInitDialog();

    // Ending the dialog here is not enough: Wine still shows a dialog whose
    // template is visible once WM_INITDIALOG returns, even after EndDialog.
    if (!CheckSoundFile()) {
        OnCancel();
        // std::exit runs static destructors, so instanceMarker closes the event on the way out.
        std::exit(0);
    }

    AddAboutEntry();
    SetAppIcon(*this, m_hAppIcon);

    // White pixels in IDB_DOG are cut away, leaving the dog's outline as the window.
    UseShapedLook(IDB_DOG, kDogOutlineKey);

    ColourButton(m_btnBark);
    ColourButton(m_btnStop);
    // STOP stays hidden until the first BARK.
    m_btnStop.ShowWindow(SW_HIDE);
    return TRUE;
}

void CRufkinDlg::RefuseSecondInstance()
{
    ShowStartupMessage(kAlreadyRunningMessage);
    OnCancel();
    std::exit(0);
}

bool CRufkinDlg::CheckSoundFile()
{
    const sound::FileCheck check = sound::SoundFileIn(ReadCurrentDirectory());
    // When the directory is unread or too long, the file is reported without an open attempt; the
    // message names either the bare file name or the full path.
    if (check.mustOpen && CanOpenForReading(check.path))
        return true;
    ShowStartupMessage(sound::MissingFileMessage(check.path));
    return false;
}

void CRufkinDlg::AddAboutEntry()
{
    const HMENU systemMenu = GetSystemMenu(FALSE);
    // With no system menu, or with an empty about string, the menu is left unchanged.
    if (!systemMenu)
        return;
    CString text;
    text.LoadString(IDS_ABOUTBOX);
    if (text.IsEmpty())
        return;
    ::AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuA(systemMenu, MF_STRING, IDM_ABOUTBOX, text);
}

void CRufkinDlg::ColourButton(CXPStyleButtonST& button)
{
    using namespace buttonkit;
    button.SetColor(kFocusText, colours::kWhite);
    button.SetColor(kHotBackground, colours::kPeach);
    button.SetColor(kFocusBackground, colours::kPeach);
    button.SetColor(kHotText, colours::kHotRed);
    button.SetColor(kNormalBackground, colours::kPeach);
}

void CRufkinDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    // The system uses the low four bits, so 0x0013 still matches 0x0010.
    if ((id & kSystemCommandMask) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    // All other commands, such as move or close, go to the base class.
    CBitmapDialog::OnSysCommand(id, lParam);
}

void CRufkinDlg::OnPaint()
{
    if (!PaintMinimisedIcon(*this, m_hAppIcon))
        CBitmapDialog::OnPaint();
}

HCURSOR CRufkinDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hAppIcon); }

void CRufkinDlg::OnBark()
{
    m_btnBark.ShowWindow(SW_HIDE);
    m_btnStop.ShowWindow(SW_SHOW);
    // Each press starts one more thread; a started thread owns itself.
    std::unique_ptr<CBarkThread> thread(static_cast<CBarkThread*>(RUNTIME_CLASS(CBarkThread)->CreateObject()));
    // Flags 0 start the thread at once. If creation or CreateThread fails, unique_ptr deletes the
    // object and m_pBarkThread becomes null.
    m_pBarkThread = thread && thread->CreateThread(0, 0, nullptr) ? thread.release() : nullptr;
}
