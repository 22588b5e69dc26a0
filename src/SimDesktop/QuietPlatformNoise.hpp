#pragma once

namespace simdesktop {

// Keeps the platform plugins' notes about what they cannot do ("This plugin does not support raise()" and
// the like, printed at every call) off the person's terminal; every other message of Qt's passes as before.
void quietPlatformNoise();

}  // namespace simdesktop
