#pragma once

// The files the window keeps its choices in, beside one another in the configuration folder.
// The window writes them; `kestrova-cli --from-gui` reads every one of them through this table,
// so a file added here cannot be forgotten by either door.
namespace window_files {

enum class Kind {
    Settings,  // the Settings tab's state file (start-up preferences and the like)
    TabState,  // a tab's state file of widget values (Output, Modify)
    Params,    // plain keys of the conversion's parameters (Target Score, savings, verification)
    Ledger,    // whether the window keeps a ledger, and where
};

struct File {
    const char* name;
    Kind kind;
};

inline constexpr char kSettingsTab[] = "SettingsTab.json";
inline constexpr char kOutputTab[] = "OutputTab.json";
inline constexpr char kModifyTab[] = "ModifyTab.json";
inline constexpr char kQuality[] = "Quality.json";
inline constexpr char kVerify[] = "Verify.json";
inline constexpr char kLedger[] = "Ledger.json";

// In the order they apply: settings first (the tabs' start-up preferences depend on them).
inline constexpr File kFiles[] = {
    {kSettingsTab, Kind::Settings}, {kOutputTab, Kind::TabState}, {kModifyTab, Kind::TabState},
    {kQuality, Kind::Params},       {kVerify, Kind::Params},      {kLedger, Kind::Ledger},
};

}  // namespace window_files
