#pragma once

// What the files of the worker share: nothing outside the worker includes this.

#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/files/placement.h"

#include <QString>

#include <filesystem>

namespace worker_internal {
namespace fs = std::filesystem;

// What a failed move or delete of `path` is reported as: F6 when another program kept the
// file open all the while the program waited, else `id` with the system's words.
inline FileException fileStepFailed(const ErrorEntry& id, const std::error_code& ec, const QString& path)
{
    if (heldOpenByAnotherProgram(ec))
        return FileException(errid::F6, path, QString::number(kHeldOpenWaitMs / 1000));
    return FileException(id, osErrorText(ec, path));
}

}  // namespace worker_internal
