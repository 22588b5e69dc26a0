#pragma once

// The runtime in one include: loops, tasks and their owners, sleeps, background work, streams, semaphores.
#include "Runtime/Background.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/Semaphore.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Runtime/Stream.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/TaskHandle.hpp"
#include "Runtime/TaskScope.hpp"
#include "Runtime/TaskSlot.hpp"
#include "Runtime/Time.hpp"
#include "Runtime/Unexpected.hpp"
