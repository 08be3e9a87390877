// The fault sweep: a piece of package work run once cleanly and then once for every host
// call it makes, with that call failing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "refhost/host.h"

namespace refhost {

// Each run gets a fresh host with its classes registered, prepared by `setup` (untraced,
// no fault), then `run` is traced. For the n-th call failing with `code`, `run` must return
// `code`, leave the host's error information in place, and trace exactly the clean trace up to
// and including that call; after every run, clean or failing, no host object may be left alive
// once the host is gone. Returns one text per deviation, empty when there is none.
std::vector<std::string> sweep(const std::function<void(Host&)>& setup, const std::function<HRESULT(Host&)>& run,
                               HRESULT code = E_FAIL);

}  // namespace refhost
