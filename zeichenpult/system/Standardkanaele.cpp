#include "zeichenpult/system/Standardkanaele.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zeichenpult::plattform {

#ifdef _WIN32
void fehlendeStandardkanaeleOeffnen() {}
#else
void fehlendeStandardkanaeleOeffnen() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower descriptors are open by now, so open takes exactly fd.
    if (::open("/dev/null", O_RDWR) < 0) return;
  }
}
#endif

}  // namespace zeichenpult::plattform
