/*
 * Turns file errors into messages: OS error codes map to a cause, and each cause maps to a
 * sentence naming the quoted file.
 */
#include "exception.h"

#include "win_app.h"

void CException::ReportError() const { AfxMessageBox(GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION); }

// Several invalid path codes all become badPath, and any unlisted code becomes genericException.
CFileException::Cause CFileException::CauseFromOsError(LONG osError)
{
    switch (osError) {
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return badPath;
    case ERROR_ACCESS_DENIED:
        return accessDenied;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    default:
        return genericException;
    }
}

CString CFileException::GetErrorMessage() const
{
    // Example: for report.txt with accessDenied, the message is Access to 'report.txt' was denied.
    const CString name = "'" + m_strFileName + "'";
    switch (m_cause) {
    case fileNotFound:
        return name + " was not found.";
    case badPath:
        return "All or part of the path " + name + " is not valid.";
    case accessDenied:
        return "Access to " + name + " was denied.";
    case sharingViolation:
        return "A sharing violation occurred while accessing " + name + ".";
    case none:
    case genericException:
        break;
    }
    return "An unexpected error occurred while accessing " + name + ".";
}
