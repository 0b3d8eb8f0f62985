/*
 * Reads the path's attributes and writes them only when they differ from the wanted status; a
 * failure of either call becomes a CFileException built from the last OS error.
 */
#include "file.h"

#include "exception.h"

namespace {
[[noreturn]] void ThrowLastError(LPCSTR fileName)
{
    const LONG error = static_cast<LONG>(::GetLastError());
    throw CFileException(CFileException::CauseFromOsError(error), error, fileName);
}
}  // namespace

void CFile::SetStatus(LPCSTR fileName, const CFileStatus& status)
{
    const DWORD attributes = ::GetFileAttributesA(fileName);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        ThrowLastError(fileName);
    if (status.m_attribute != attributes && !::SetFileAttributesA(fileName, status.m_attribute))
        ThrowLastError(fileName);
}
