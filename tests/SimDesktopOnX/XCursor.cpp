#include "XServer.hpp"

// Xlib's macros (None, Bool, Status and the like) stay in this file, which is compiled alone.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace xtest {

std::string shownCursor() {
    Display* x = XOpenDisplay(XServer::display().c_str());
    if (!x) return "no display";
    int events = 0;
    int errors = 0;
    std::string name = "no XFixes";
    if (XFixesQueryExtension(x, &events, &errors)) {
        XFixesCursorImage* image = XFixesGetCursorImage(x);
        name = image && image->name ? image->name : "";
        if (image) XFree(image);
    }
    XCloseDisplay(x);
    return name;
}

}  // namespace xtest
