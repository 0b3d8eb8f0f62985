// The probe's dialog: a CBitmapDialog that sets itself up as a named
// scenario says, then reports in its title what the calls returned.
#pragma once

#include <string>

#include "bitmap_dialog.h"

class CProbeDialog : public CBitmapDialog {
public:
    // `argument` is the scenario's own: a key colour or a file path.
    CProbeDialog(std::string scenario, std::string argument);

    static bool IsScenario(const std::string& name);

protected:
    BOOL OnInitDialog() override;
    // Tells the driver that a press ended on the dialog itself, which a
    // press that moves the window never does.
    void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct Scenario {
        const char* name;
        void (CProbeDialog::*setUp)();
    };
    static const Scenario kScenarios[];

    void Shaped();
    void NoDrag();
    void UnshapedAgain();
    void Rekeyed();
    void Shrunk();
    void Framed();
    void MissingBitmap();
    void ReloadMissing();
    void ReloadFile();
    void Released();
    void Copied();
    void CopiedFromItself();
    void Borrowed();
    void ClearStatics();
    void OpaqueStatics();

    // Adds "<call>=<result>" to the report.
    void Note(const char* call, BOOL result);

    std::string m_scenario;
    std::string m_argument;
    std::string m_report;
    CBitmap m_callerBitmap;  // lent to the dialog in "borrowed"; outlives its window
};
