#pragma once

#include "model/records.h"
#include "model/tool_registry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What an encode is told, from the settings and what is known of the source: the tool and its
// arguments (without the source and the result, which the runner places), worked out without
// touching a file or starting a process. Every encode runs what these return: the worker's
// single encode and its effort trial, Target Score's trials, the downscaler's trials, the
// Smallest Lossless candidates and the two JPEG transcodes.

struct EncodeSource {
    QString ext;  // the extension of the file the encoder reads (a proxy's, when there is one)
    // Whether the source carries colour data (a profile, a colour-space tag). Asked only when
    // the answer changes the command: ImageMagick wiping metadata.
    std::function<bool()> colourData = [] { return false; };
};

struct EncoderCommand {
    Tool tool = Tool::Cjxl;
    QString program;            // the tool's path in the registry it was made for
    QStringList args;           // elements may hold several words; the runner splits them
    bool jpegLossless = false;  // cjxl keeps the JPEG's own bitstream (metadata is not stripped)
    bool effortTrial = false;   // JPEG XL: encode at efforts 7 and 9 and keep the smaller
    bool keepsColour = false;   // ImageMagick wipes metadata but keeps the colour data
};

// The command for `params.format` (JPEG XL, AVIF, JPEG, WebP, PNG, and the two JPEG
// transcodes). GenericException "C4" when PNG has no decoder for the source, "UnknownFormat"
// for Smallest Lossless, which has candidates instead.
EncoderCommand encoderCommand(const ToolRegistry& reg, const ConversionParams& params, const AppSettings& settings,
                              const EncodeSource& source, int threads);

// One Smallest Lossless candidate. PNG's is the source's own file passed through oxipng
// (`program` empty when oxipng cannot be used: the copy is the candidate as it is).
struct LosslessCandidate {
    QString ext;
    EncoderCommand command;
    bool rewritesCopy = false;  // the tool rewrites a copy of the source in place
};

// The candidates in pool order (PNG, WebP, JPEG XL), each enabled one once. WebP is left out
// for a source deeper than 8 bits unless it is the only format chosen.
QList<LosslessCandidate> losslessCandidates(const ToolRegistry& reg, const ConversionParams& params,
                                            const AppSettings& settings, const EncodeSource& source, int threads,
                                            int sourceBitDepth);

// The decoder for a source extension (GenericException "C4" when there is none), and its
// arguments.
Tool decoderFor(const QString& ext);
QStringList decoderArgs(Tool decoder, int threads);

// The user's own arguments for `tool`, when custom arguments are on.
QString customArgs(const AppSettings& settings, Tool tool);
