#include "Zorvel/SimulatedMac/ClassicEngineOnWorld.hpp"

#include "MenuBarEngineClassic/ClassicEngine.hpp"

namespace zorvel {

std::shared_ptr<HostEngine> classicEngineOn(rt::MainLoop& loop, sim::World& world) {
    classic::ClassicEngineServices services{loop,
                                            world.screens(),
                                            world.workspace(),
                                            world.statusBar(),
                                            world.accessibilityService(),
                                            world.events(),
                                            world.cursor(),
                                            world.inputActivity(),
                                            world.screenCapture(),
                                            world.processInfo(),
                                            world.fileLocations()};
    return classic::ClassicEngine::make(services, SectionLayout{});
}

}  // namespace zorvel
