// The application framework: everything a dialog program includes.
#pragma once

#include "cstring.h"
#include "dc.h"
#include "dialog.h"
#include "exception.h"
#include "file.h"
#include "gdi.h"
#include "handle.h"
#include "geometry.h"
#include "static_control.h"
#include "win_app.h"
#include "win_thread.h"
#include "wnd.h"
