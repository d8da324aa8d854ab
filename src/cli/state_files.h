#pragma once

#include "model/utils.h"
#include "model/records.h"

#include <QString>

// Reads the window's state files (OutputTab.json, ModifyTab.json, SettingsTab.json) into the
// records, the way the window itself would start from them.
namespace state_files {

// A window state file: an object with a "widgets" object.
bool isStateFile(const ordered_json& json);

// Each returns an error text naming the key, or nothing.
QString applyOutput(const ordered_json& state, ConversionParams& into, int* threads);
QString applyModify(const ordered_json& state, ConversionParams& into);
QString applySettings(const ordered_json& state, AppSettings& into);

// The window's start-up preferences: "Delete Original" and downscaling switched off at start,
// and resampling "Default" unless custom resampling is on.
void applyStartupPreferences(const AppSettings& settings, ConversionParams& params);

}  // namespace state_files
