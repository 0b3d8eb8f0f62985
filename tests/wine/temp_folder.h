// A fresh folder under the prefix's temporary folder, removed with
// everything in it when the object goes.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty if the folder could not be made.
    const std::string& path() const { return m_path; }
    // `name` inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }
    bool CopyIn(const std::string& file) const;

private:
    std::string m_path;
};
