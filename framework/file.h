// File status: the attributes of a file or folder.
#pragma once

#include "cstring.h"

struct CFileStatus {
    BYTE m_attribute = 0;  // FILE_ATTRIBUTE_* bits
};

class CFile {
public:
    // Gives the file the status's attributes when they differ. Throws
    // CFileException, naming the path, when they can't be read or set.
    static void SetStatus(LPCSTR fileName, const CFileStatus& status);
};
