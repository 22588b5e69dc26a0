#include "Sim/LoginItemService.hpp"

namespace sim {

void LoginItemService::registerItem() {
    requests_.push_back("register");
    if (failure_) throw *failure_;
    status_ = Status::enabled;
}

void LoginItemService::unregisterItem() {
    requests_.push_back("unregister");
    if (failure_) throw *failure_;
    status_ = Status::notRegistered;
}

}  // namespace sim
