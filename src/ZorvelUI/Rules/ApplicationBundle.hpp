#pragma once

#include "Platform/MainBundle.hpp"

namespace zorvel {

// The program runs from an application bundle (its bundle's file name extension is exactly "app"), not as
// a bare executable during development. Only then does it keep a rule log or post notifications.
bool runsFromApplicationBundle(const platform::MainBundle& bundle);

}  // namespace zorvel
