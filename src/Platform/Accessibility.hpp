#pragma once

#include "Platform/AXUIElement.hpp"

namespace platform {

// The Accessibility interface: trust of this process and the elements of other applications.
class Accessibility {
public:
    virtual ~Accessibility() = default;

    virtual bool isProcessTrusted() const = 0;
    // The same answer; with prompt true, an untrusted process also asks the person to grant trust.
    virtual bool isProcessTrustedWithPrompt(bool prompt) = 0;
    // The element of the application with that process id (reads fail when there is none).
    virtual AXElementRef applicationElement(ProcessId pid) = 0;
    virtual AXElementRef systemWideElement() = 0;
};

}  // namespace platform
