#pragma once

namespace probe {

// The baseline: a bare Qt Quick window with one Rectangle and one Text, reporting its first drawn frame as the
// desktop program does. Runs until it is killed.
int runBareWindow(int argc, char** argv);

}  // namespace probe
