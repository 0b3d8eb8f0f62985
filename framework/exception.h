// Exceptions the framework throws from its own operations. A command handler
// lets them pass; the window dispatch catches them and reports them once.
#pragma once

#include "cstring.h"

class CException {
public:
    virtual ~CException() = default;
    // Describes the error for the user.
    virtual CString GetErrorMessage() const = 0;
    // The framework's standard report: a message box with the description.
    void ReportError() const;
};

class CFileException : public CException {
public:
    enum Cause { none, genericException, fileNotFound, badPath, accessDenied, sharingViolation };

    CFileException(Cause cause, LONG osError, CString fileName)
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
    {
    }
    static Cause CauseFromOsError(LONG osError);

    CString GetErrorMessage() const override;

    Cause m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};
