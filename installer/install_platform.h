// The install procedure's platform operations, carried out for the main dialog.
#pragma once

#include "install_plan.h"

// Forward declarations are enough here, since the class only stores references.
class CMovanoDlg;
class CKeymarApp;

// A new one is made for each Continue click and used only during that call.
class DialogInstallPlatform : public install::Platform {
public:
    // Holds references only, so the dialog and the application must outlive it.
    DialogInstallPlatform(CMovanoDlg& dialog, CKeymarApp& app) : m_dialog(dialog), m_app(app) {}

    std::optional<std::string> PickFolder() override;
    std::optional<std::string> WorkingDirectory() override;
    CreateResult MakeDirectory(const std::string& path) override;
    void ResetAttributes(const std::string& path) override;
    bool CopyOneFile(const std::string& from, const std::string& to) override;
    void PlayTones() override;
    void ShowMessage(const std::string& text) override;
    void CreateShortcut(const std::string& target, const std::string& linkName,
                        const std::string& workingDirectory) override;
    void BeginWait() override;
    void EndWait() override;
    void HideMainDialog() override;
    void EndMainDialog() override;

private:
    // Not owned; receives the cursor, shortcut and window calls.
    CMovanoDlg& m_dialog;
    // Not owned; plays the tones and shows the messages.
    CKeymarApp& m_app;
};
