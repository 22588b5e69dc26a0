#pragma once

#include "Platform/Menu.hpp"

namespace zorvel::ZorvelMainMenu {

// The main menu of the regular application: its own actions go to the app's target (the delegate), the
// standard ones to the responder chain.
platform::Menu build();

}  // namespace zorvel::ZorvelMainMenu
