#pragma once

#include "core/batch/batch_context.h"
#include "model/options.h"

#include <QString>

#include <optional>

// A full-size PNG decoded from a source its encoder cannot read, kept in the output folder
// while the item converts.
class Proxy {
public:
    static bool isProxyNeeded(Format format, const QString& src_ext, bool jpegli = false,
                              bool downscaling_enabled = false);

    // Decodes `src` to a reserved PNG name in `dst_dir`; "Proxy1" when nothing was written.
    // `decoder`, when given, decodes instead of the one the extension calls for.
    QString generate(BatchContext& ctx, const QString& src, const QString& src_ext, const QString& dst_dir,
                     const QString& file_name, int n, const QStringList& decoderArgs = {},
                     const QString& decoder = {});
    std::optional<QString> getPath() const { return proxy_path; }
    bool proxyExists() const { return proxy_path.has_value(); }
    // Deletes the proxy file; "Proxy2" when it cannot be removed.
    void cleanup();

private:
    std::optional<QString> proxy_path;
};
