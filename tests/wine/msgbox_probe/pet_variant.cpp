// The probe of the toy's message box.
#include "message_box.h"

const msgbox::Variant& ProgramMessageBoxVariant() { return msgbox::PetVariant(); }
