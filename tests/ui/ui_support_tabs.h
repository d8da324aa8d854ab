#pragma once

#include "ui/modify_tab.h"
#include "ui/output_tab.h"
#include "ui/settings_tab.h"

#include <QCheckBox>

namespace ui_support {

// Sets widgets of a tab by id, as a user would (their change handlers run).
inline void setWidgets(WidgetManager& wm, const ordered_json& values)
{
    for (const auto& [id, value] : values.items())
        wm.applyValue(QString::fromStdString(id), value);
}

}  // namespace ui_support
