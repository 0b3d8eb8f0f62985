// The probe of the installer's message box.
#include "message_box.h"

const msgbox::Variant& ProgramMessageBoxVariant() { return msgbox::InstallerVariant(); }
