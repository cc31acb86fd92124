#include "desktop/Account.h"

#include <pwd.h>
#include <unistd.h>

namespace desktop {

Account currentAccount() {
    const std::string id = std::to_string(getuid());
    if (const passwd* entry = getpwuid(getuid()))
        return {id, entry->pw_name, entry->pw_dir};
    return {id, "Player", "."};
}

} // namespace desktop
