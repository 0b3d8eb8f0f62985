// Checks that the Wine environment prepared by scripts/test.sh is the one the
// end-to-end tests rely on: default DPI, Wine managing its own windows,
// shaped windows, child processes with exit codes, sound devices, and the
// compiled-in paths resolving through drive Z:.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(WineEnvironment, DisplayReportsDefaultDpi) {
  HDC info = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(GetDeviceCaps(info, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(info, LOGPIXELSY), 96);
  DeleteDC(info);
}

// Without it, every hidden or closed window stalls waiting for a window
// manager that Xvfb does not have.
TEST(WineEnvironment, WineManagesWindowsItself) {
  char value[8] = {};
  DWORD size = sizeof value;
  ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, "Software\\Wine\\X11 Driver", "Managed",
                         RRF_RT_REG_SZ, nullptr, value, &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(value, "N");
}

TEST(WineEnvironment, ShapedWindowKeepsItsRegion) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "WineSmokeShaped";
  ASSERT_NE(RegisterClassA(&wc), 0);

  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, wc.lpszClassName, "smoke", WS_POPUP,
                                100, 100, 200, 150, nullptr, nullptr, instance, nullptr);
  ASSERT_NE(window, nullptr);
  // An L built from rectangles, the way outlines are built from pixel runs.
  HRGN outline = CreateRectRgn(0, 0, 200, 100);
  HRGN foot = CreateRectRgn(0, 100, 80, 150);
  CombineRgn(outline, outline, foot, RGN_OR);
  DeleteObject(foot);
  ASSERT_NE(SetWindowRgn(window, outline, TRUE), 0);  // the window owns it now
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  EXPECT_TRUE(IsWindowVisible(window));

  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(window, shape), COMPLEXREGION);
  RECT box{};
  GetRgnBox(shape, &box);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 200);
  EXPECT_EQ(box.bottom, 150);
  EXPECT_TRUE(PtInRegion(shape, 40, 125));
  EXPECT_FALSE(PtInRegion(shape, 150, 125)) << "beside the foot is outside";
  DeleteObject(shape);

  ShowWindow(window, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_TRUE(DestroyWindow(window));
  UnregisterClassA(wc.lpszClassName, instance);
}

TEST(WineEnvironment, ChildExitCodesComeBack) {
  for (int code : {0, 3, 255}) {
    SCOPED_TRACE(code);
    std::string command = "cmd.exe /c exit " + std::to_string(code);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE,
                               CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi));
    ASSERT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD exit_code = 12345;
    EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &exit_code));
    EXPECT_EQ(exit_code, static_cast<DWORD>(code));
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
}

// test.sh starts a PulseAudio null sink so tests can record what is played.
TEST(WineEnvironment, SoundDeviceExistsWhenAudioServerRuns) {
  if (std::getenv("E2E_PULSE_SINK") == nullptr) {
    GTEST_SKIP() << "no private audio server (started by test.sh with --sound)";
  }
  EXPECT_GE(waveOutGetNumDevs(), 1u);
}

TEST(WineEnvironment, CompiledInPathsResolveThroughDriveZ) {
  // The stage folder's parent is the build tree, present before anything is staged.
  const std::string paths[] = {
      std::string(E2E_STAGE_DIR) + "\\..",
      std::string(E2E_SOURCE_DIR) + "\\scripts",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_EQ(path.rfind("Z:\\", 0), 0u);
    DWORD attributes = GetFileAttributesA(path.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
  }
}

}  // namespace
