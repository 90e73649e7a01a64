// Single instance: an advisory lock (flock) on a per-user lock file, held for the life of the
// process.
#pragma once

namespace plat {

// False only when another live process holds the lock of that name.
bool AcquireInstanceLock(const char* name);
void ReleaseInstanceLock();

}  // namespace plat
