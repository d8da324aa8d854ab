#pragma once

// What the files of the worker share: nothing outside the worker includes this.

#include <QString>

#include <filesystem>

namespace worker_internal {
namespace fs = std::filesystem;

}  // namespace worker_internal
