/*
 * Asks a dialog for each of three WM_CTLCOLOR* answers for each of three children, and turns every
 * pair into one word of a report. For each pair, Verdict sends the request once through
 * SendMessageA. Unless that answer is the null brush with a transparent mode, it then asks
 * DefDlgProcA too. Each request uses its own fresh memory DC, and the brush plus the DC state left
 * behind are compared.
 */
#include "colour_requests.h"

#include "afxwin.h"
#include "dialog_probe.h"

namespace {

struct Child {
    const char* name;
    int id;
};
constexpr Child kChildren[] = {
    {"static", IDC_PROBE_TEXT},
    {"trackbar", IDC_PROBE_TRACKBAR},
    {"button", IDCANCEL},
};

struct Request {
    const char* name;
    UINT message;
};
constexpr Request kRequests[] = {
    {"STATIC", WM_CTLCOLORSTATIC},
    {"BTN", WM_CTLCOLORBTN},
    {"EDIT", WM_CTLCOLOREDIT},
};

// The brush and what the answer left in the DC.
struct Answer {
    // These defaults stand for a request that got no DC, so two such answers compare equal.
    HBRUSH brush = nullptr;
    int backgroundMode = 0;
    COLORREF background = CLR_INVALID;
    COLORREF text = CLR_INVALID;

    bool operator==(const Answer& other) const
    {
        return brush == other.brush && backgroundMode == other.backgroundMode && background == other.background &&
               text == other.text;
    }
};

template <typename Ask>
Answer AnswerOn(Ask ask)
{
    CDC dc;
    // Without a DC, the message is never sent and the default Answer comes back.
    if (!dc.CreateCompatibleDC(nullptr))
        return {};
    // The result is read as a brush handle. The DC's mode and colours are read afterwards because
    // the handler may have changed them.
    const auto brush = reinterpret_cast<HBRUSH>(ask(dc.GetSafeHdc()));
    return {brush, ::GetBkMode(dc), ::GetBkColor(dc), ::GetTextColor(dc)};
}

const char* Verdict(HWND dialog, UINT message, HWND child)
{
    const auto request = [&](auto procedure) {
        return AnswerOn([&](HDC dc) {
            return procedure(dialog, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child));
        });
    };
    // SendMessage goes through the dialog object; DefDlgProc is the answer
    // of the same dialog without it.
    const Answer actual = request(&::SendMessageA);
    // See-through is decided from the SendMessage answer alone, and DefDlgProc is not asked in
    // that case.
    if (actual.brush == ::GetStockObject(NULL_BRUSH) && actual.backgroundMode == TRANSPARENT)
        return "hollow";
    return actual == request(&::DefDlgProcA) ? "base" : "other";
}

}  // namespace

std::string DescribeColourAnswers(HWND dialog)
{
    std::string report;
    for (const Child& child : kChildren)
        for (const Request& request : kRequests) {
            if (!report.empty())
                report += ' ';
            // If a child is missing, lParam carries a null HWND and the requests are still sent.
            report += std::string(child.name) + "/" + request.name + "=" +
                      Verdict(dialog, request.message, ::GetDlgItem(dialog, child.id));
        }
    return report;
}
