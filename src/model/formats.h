#pragma once

#include "model/options.h"

#include <QString>

#include <optional>

// The facts of every target, in one table: what its result is called, which quality and
// effort it takes (range and default), what the effort is called, whether it has a lossless
// switch, whether Target Score can search it, and the names its remembered settings have in
// the Output tab's state file. A new target is a new row here (and its encoder command).
namespace formats {

struct Range {
    int min = 0;
    int max = 0;
};

// What a state file's "variables" remember for a target, by the widget they fill.
struct Remembered {
    const char* variable;  // the key in "variables" ("jxl_quality")
    const char* widget;    // the widget it fills ("quality_sl")
    const char* key;       // the record's key it sets ("quality"); nullptr: stored only
    int fallback;          // when the file has none (booleans as 0/1)
    bool isBool;
};

struct Facts {
    Format format;
    // The result's extension; nullptr where the source decides it (the JPEG transcodes, and
    // Smallest Lossless, whose result is the smallest candidate's).
    const char* extension;
    const char* cliWord;  // kestrova-cli's -f
    std::optional<int> quality;  // default; none: the target takes no quality
    Range qualityRange;
    std::optional<int> effort;   // default; none: no effort
    Range effortRange;           // for JPEG XL up to 9, or 10 with the setting that allows it
    const char* effortLabel;     // "Effort", "Speed", "Method" (the window translates them); nullptr: none
    bool losslessSwitch;         // a lossless check box
    bool targetScore;            // Target Score can search its lossy quality
    Remembered remembered[4];    // in the state file's order; ends at the first with no variable
};

const Facts& of(Format format);

// The result's extension, when the format alone decides it.
inline std::optional<QString> extension(Format f)
{
    const char* e = of(f).extension;
    return e ? std::optional<QString>(QString::fromLatin1(e)) : std::nullopt;
}

// The effort range with JPEG XL's effort 10 allowed or not.
Range effortRange(Format f, bool effort10);

// Whether a lossless encode is this target's to make: a lossless switch of its own, or a target
// that is lossless whatever the switch says (PNG, the JPEG transcodes, Smallest Lossless).
inline bool honoursLossless(Format f)
{
    return of(f).losslessSwitch || f == Format::Png || f == Format::LosslessJpegRecompression
           || f == Format::JpegReconstruction || f == Format::SmallestLossless;
}

// Whether Target Score searches this target's quality (not a lossless encode).
inline bool targetScoreApplies(Format f, bool lossless)
{
    const Facts& facts = of(f);
    return facts.targetScore && !(facts.losslessSwitch && lossless);
}

}  // namespace formats
