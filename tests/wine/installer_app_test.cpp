// The installer's start: it runs only when the screen has 96 or 120 DPI
// both ways; at any other setting it says so in the system's message box
// and ends once that is answered, without showing its own dialog.
// Wine keeps one DPI for both directions, so a mixed pair such as 96 by 120
// can't be set here: the native tests of the rule cover those.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "controls.h"
#include "display_dpi.h"
#include "installer_windows.h"
#include "movano.h"
#include "system_message_box.h"
#include "top_windows.h"

namespace {

constexpr char kRefusal[] = "Keymar program runs only on DPI Setting of 96 or 120 DPI.\nProgram can not continue...";
// The system's box is titled with the program's name, its executable's base name.
constexpr char kRefusalTitle[] = "Movano";
constexpr DWORD kDefaultDpi = 96;
// The main dialog's client width at the default DPI; any other setting that
// reaches the program scales it.
constexpr LONG kClientWidthAtDefaultDpi = 489;

struct DpiCase {
    DWORD dpi;
    bool runs;
};
void PrintTo(const DpiCase& c, std::ostream* os) { *os << c.dpi << " DPI"; }

const DpiCase kDpiCases[] = {
    {96, true}, {120, true}, {72, false}, {144, false}, {192, false},
};

class InstallerDisplayRuleTest : public testing::TestWithParam<DpiCase> {
protected:
    void SetUp() override
    {
        m_dpi.emplace(GetParam().dpi);
        ASSERT_TRUE(m_dpi->ok()) << "cannot set the DPI in the registry";
    }
    void TearDown() override { m_dpi.reset(); }

private:
    std::optional<DisplayDpiSetting> m_dpi;
};

bool IsRefusal(HWND window) { return WindowText(window) == kRefusalTitle; }

TEST_P(InstallerDisplayRuleTest, RunsOnlyAtNinetySixOrOneHundredTwentyDpi)
{
    ChildProcess installer = movano::Start();
    ASSERT_TRUE(installer.started()) << installer.startFailure();
    movano::DialogWatch watch(installer);

    if (GetParam().runs) {
        const HWND dialog = watch.WaitFor(&movano::IsMainDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(watch.seen(), std::set<std::string>{movano::kMainDialogSeen});
        // Shows that the setting reached the program, not only that it ran.
        RECT client{};
        ::GetClientRect(dialog, &client);
        if (GetParam().dpi == kDefaultDpi)
            EXPECT_EQ(client.right, kClientWidthAtDefaultDpi);
        else
            EXPECT_GT(client.right, kClientWidthAtDefaultDpi);
        return;
    }

    const HWND box = watch.WaitFor(&IsRefusal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(SystemMessageBoxText(box), kRefusal);
    EXPECT_TRUE(ShowsSystemIcon(SystemMessageBoxIcon(box), IDI_EXCLAMATION));
    EXPECT_EQ(VisibleButtons(box), (ButtonCaptions{{IDOK, "OK"}}));

    ASSERT_TRUE(PostClick(box, IDOK));
    EXPECT_EQ(watch.WaitForEnd(), 0u);
    EXPECT_EQ(watch.seen(), std::set<std::string>{kRefusalTitle}) << "only the refusal shows";
}

INSTANTIATE_TEST_SUITE_P(InstallerDisplays, InstallerDisplayRuleTest, testing::ValuesIn(kDpiCases),
                         [](const testing::TestParamInfo<DpiCase>& tested) {
                             return std::to_string(tested.param.dpi) + "Dpi";
                         });

}  // namespace
