#pragma once

#include <gtest/gtest.h>

#include "ZorvelUI/Support/SimulatedModel.hpp"

namespace testsupport {

// A test with one simulated model; its loop and folder outlive the model.
class ModelFixture : public ::testing::Test, protected LoopAndFolder, public SimulatedModel {
protected:
    ModelFixture() : SimulatedModel(LoopAndFolder::loop, folder.path()) {}
    using LoopAndFolder::loop;
};

}  // namespace testsupport
