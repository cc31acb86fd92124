#include "desktop/InstanceLock.h"

#include "desktop/Disk.h"

#include <sys/file.h>

#include <cerrno>

namespace desktop {

namespace {

/// The folder itself is locked, which needs no right to write and leaves no file behind.
Descriptor openFolder(const std::string& folder) {
    Disk{}.makeFolder(folder);
    return {folder, O_RDONLY | O_DIRECTORY};
}

} // namespace

InstanceLock::InstanceLock(const std::string& folder)
    : descriptor{openFolder(folder)},
      isContested{flock(descriptor.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK} {}

} // namespace desktop
