#pragma once

// The runtime in one include: loops, tasks, sleeps, background work, streams, semaphores.
#include "Runtime/Background.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/SerialExecutor.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/Stream.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Time.hpp"
