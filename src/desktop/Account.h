#pragma once

#include <string>

namespace desktop {

/// A user of the operating system.
struct Account {
    std::string id, name, home;
};

Account currentAccount();

} // namespace desktop
