/*
 * Sets up the probe dialog as a named scenario. The constructor keeps the scenario name and its
 * argument. OnInitDialog runs the base initialisation, then calls the setUp member of each
 * kScenarios entry whose name matches. The report built by Note then becomes the window title.
 * Most scenarios start with Shaped and change one thing after it, so the title lists each noted
 * call's result in order; reload-missing, for example, shows two LoadBackground entries. Releasing
 * the left button on the dialog replaces the title with PROBE_RELEASED_TITLE.
 */
#include "probe_dialog.h"

#include <cstdlib>
#include <utility>

#include "button_colours.h"
#include "colour_requests.h"
#include "dialog_probe.h"

namespace {
// Smaller than the dog both ways, so the outline is cut by the client area.
constexpr int kShrunkWidth = 150;
constexpr int kShrunkHeight = 120;
}  // namespace

BEGIN_MESSAGE_MAP(CProbeDialog, CBitmapDialog)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

const CProbeDialog::Scenario CProbeDialog::kScenarios[] = {
    {"shaped", &CProbeDialog::Shaped},
    {"no-drag", &CProbeDialog::NoDrag},
    {"unshaped-again", &CProbeDialog::UnshapedAgain},
    {"rekeyed", &CProbeDialog::Rekeyed},
    {"shrunk", &CProbeDialog::Shrunk},
    {"framed", &CProbeDialog::Framed},
    {"missing-bitmap", &CProbeDialog::MissingBitmap},
    {"reload-missing", &CProbeDialog::ReloadMissing},
    {"reload-file", &CProbeDialog::ReloadFile},
    {"released", &CProbeDialog::Released},
    {"copied", &CProbeDialog::Copied},
    {"copied-from-itself", &CProbeDialog::CopiedFromItself},
    {"borrowed", &CProbeDialog::Borrowed},
    {"clear-statics", &CProbeDialog::ClearStatics},
    {"opaque-statics", &CProbeDialog::OpaqueStatics},
};

CProbeDialog::CProbeDialog(std::string scenario, std::string argument)
    : CBitmapDialog(IDD_PROBE_DIALOG), m_scenario(std::move(scenario)), m_argument(std::move(argument))
{
}

bool CProbeDialog::IsScenario(const std::string& name)
{
    for (const Scenario& scenario : kScenarios)
        if (name == scenario.name)
            return true;
    return false;
}

BOOL CProbeDialog::OnInitDialog()
{
    // Scenarios run only after the base initialisation. Its return value is dropped and TRUE is
    // always returned.
    CBitmapDialog::OnInitDialog();
    for (const Scenario& scenario : kScenarios)
        if (m_scenario == scenario.name)
            (this->*scenario.setUp)();
    // A scenario that makes no Note call leaves the report empty, so the title becomes empty.
    SetWindowText(m_report.c_str());
    return TRUE;
}

void CProbeDialog::OnLButtonUp(UINT, CPoint)
{
    SetWindowText(PROBE_RELEASED_TITLE);
    // After the title is set, the release is passed on to default handling.
    Default();
}

void CProbeDialog::Note(const char* call, BOOL result)
{
    if (!m_report.empty())
        m_report += ' ';
    // The BOOL is printed as a number, so an entry reads like LoadBackground=1.
    m_report += std::string(call) + "=" + std::to_string(result);
}

// As the programs set up their dialogs; the dog is drawn on white.
void CProbeDialog::Shaped()
{
    Note("LoadBackground", LoadBackground(IDB_PROBE_DOG));
    EnableShape(TRUE);
    SetShapeKeyColor(colours::kWhite);
    m_bDragAnywhere = TRUE;
}

void CProbeDialog::NoDrag()
{
    Shaped();
    m_bDragAnywhere = FALSE;
}

void CProbeDialog::UnshapedAgain()
{
    Shaped();
    EnableShape(FALSE);
}

void CProbeDialog::Rekeyed()
{
    Shaped();
    // strtoul with base 0 accepts decimal, 0x hex or leading-zero octal. Text that is not a number
    // gives 0.
    SetShapeKeyColor(static_cast<COLORREF>(std::strtoul(m_argument.c_str(), nullptr, 0)));
}

void CProbeDialog::Shrunk()
{
    Shaped();
    // Only the size changes: the window is not moved, reordered or activated. The outline is then
    // rebuilt for the new size.
    SetWindowPos(nullptr, 0, 0, kShrunkWidth, kShrunkHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RebuildShape();
}

void CProbeDialog::Framed()
{
    Shaped();
    ModifyStyle(0, WS_CAPTION);
    // SWP_FRAMECHANGED applies the added caption before the outline is rebuilt.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RebuildShape();
}

void CProbeDialog::MissingBitmap()
{
    Note("LoadBackground", LoadBackground(IDB_PROBE_MISSING));
    EnableShape(TRUE);
}

// A failed load leaves no background; the next outline computation shows it.
void CProbeDialog::ReloadMissing()
{
    Shaped();
    Note("LoadBackground", LoadBackground(IDB_PROBE_MISSING));
    RebuildShape();
}

void CProbeDialog::ReloadFile()
{
    Shaped();
    Note("LoadBackground", LoadBackground(nullptr, m_argument.c_str()));
    RebuildShape();
}

void CProbeDialog::Released()
{
    Shaped();
    ReleaseBackground();
    RebuildShape();
}

// The caller's bitmap is gone before the outline is first built from the copy.
void CProbeDialog::Copied()
{
    {
        // caller lives only in this block, so it is destroyed before EnableShape runs.
        CBitmap caller;
        caller.LoadBitmap(IDB_PROBE_DOG);
        Note("CopyBackground", CopyBackground(&caller));
    }
    EnableShape(TRUE);
}

void CProbeDialog::CopiedFromItself()
{
    Shaped();
    // The dialog's own background is passed as the source of the copy.
    Note("CopyBackground", CopyBackground(m_pBackground));
}

void CProbeDialog::Borrowed()
{
    EnableShape(TRUE);
    // m_callerBitmap is a member, so the lent bitmap stays alive as long as the dialog object
    // does.
    m_callerBitmap.LoadBitmap(IDB_PROBE_DOG);
    UseBackground(&m_callerBitmap);
}

void CProbeDialog::ClearStatics()
{
    Shaped();
    // The colour report replaces any notes that Shaped made.
    m_report = DescribeColourAnswers(m_hWnd);
}

void CProbeDialog::OpaqueStatics()
{
    Shaped();
    // The flag is cleared after Shaped, so only the colour answers differ from the clear-statics
    // scenario.
    m_bClearStatics = FALSE;
    m_report = DescribeColourAnswers(m_hWnd);
}
