#pragma once

// Every id a conversion reports, with its message. The ids and texts are what users,
// reports and scripts see: they never change. "%1", "%2", … are filled with the file,
// size or system reason at the place the error arises (see ConversionError).
//
// Ids by stage: C checks and trials, CF conflicts between source and target, D downscaling,
// F the conversion's result, M memory, P post-processing, S the source and the output folder,
// SL Smallest Lossless, W warnings (the item was converted all the same).
// A few ids are also given to the clean-up of a step's temporary files; their entries end
// in "Cleanup" and carry the system's reason only.

struct ErrorEntry {
    const char* id;
    const char* text;
};

namespace errid {
// Checks before conversion, and the Intelligent effort trial.
inline constexpr ErrorEntry C0{"C0", "File not found"};
inline constexpr ErrorEntry C1{"C1", "%1"};
inline constexpr ErrorEntry C2{"C2", "%1"};
inline constexpr ErrorEntry C4{"C4", "Decoder for %1 was not found"};

// Source and target that do not go together.
inline constexpr ErrorEntry CF0{"CF0", "%1 -> %2 conversion is not supported"};
inline constexpr ErrorEntry CF1{"CF1", "Downscaling is not supported for animation"};
inline constexpr ErrorEntry CF2{"CF2", "Cannot detect the number of pages."};
inline constexpr ErrorEntry CF3{"CF3", "Multipage images are not supported."};

// Downscaling: each step's temporary files, and the file-size search.
inline constexpr ErrorEntry D1{"D1", "%1"};
inline constexpr ErrorEntry D3{"D3", "%1"};
inline constexpr ErrorEntry D4{"D4", "%1"};
inline constexpr ErrorEntry D5{"D5", "%1"};
inline constexpr ErrorEntry D6{"D6", "%1"};
inline constexpr ErrorEntry D7{"D7", "%1"};
inline constexpr ErrorEntry D10{"D10", "%1"};
inline constexpr ErrorEntry D11{"D11", "Getting file sizes failed. %1"};
inline constexpr ErrorEntry D16{"D16", "%1"};
inline constexpr ErrorEntry D17{"D17", "%1"};
inline constexpr ErrorEntry D18{"D18", "%1"};
inline constexpr ErrorEntry D19{"D19", "%1"};
inline constexpr ErrorEntry D20{"D20", "Cannot reach the target file size; even at 1 % the result is %1 KiB."};
inline constexpr ErrorEntry D20Cleanup{"D20", "%1"};

// The conversion's result.
inline constexpr ErrorEntry F1{"F1", "Conversion could not finish. %1"};
inline constexpr ErrorEntry F2{"F2", "Conversion failed (output not found)."};
inline constexpr ErrorEntry F3{"F3", "Conversion failed (output is empty)."};
inline constexpr ErrorEntry F4{"F4", "Conversion failed (%1; its output was discarded)."};
inline constexpr ErrorEntry F5{"F5", "The result could not be given its name. %1"};
inline constexpr ErrorEntry F6{"F6", "%1 is in use by another program; it stayed so for %2 s."};

// After conversion: attributes, deleting the source, metadata.
// Memory: the item's need against what the batch has.
inline constexpr ErrorEntry M1{"M1", "Not enough memory: this image needs about %1, and %2 is all this program may use."};
inline constexpr ErrorEntry M2{"M2", "Out of memory: %1 stopped with the %2 it was given (this image needs about %3)."};

inline constexpr ErrorEntry P0{"P0", "Failed to apply attributes. %1"};
inline constexpr ErrorEntry P1{"P1", "Failed to delete original file. %1"};
inline constexpr ErrorEntry P2{"P2", "Output not found."};
inline constexpr ErrorEntry P3{"P3", "The file changed during conversion; it was kept."};
inline constexpr ErrorEntry P4{"P4", "ExifTool did not finish; the result was discarded."};

inline constexpr ErrorEntry PG0{"PG0", "No extension declared for %1"};
inline constexpr ErrorEntry Proxy1{"Proxy1", "Generating proxy failed. Output not found."};
inline constexpr ErrorEntry Proxy2{"Proxy2", "Failed to clean up proxy. %1"};

// The source and the output folder.
inline constexpr ErrorEntry S0{"S0", "Failed to create output directory. %1"};
inline constexpr ErrorEntry S1{"S1", "Geting file size failed. %1"};
inline constexpr ErrorEntry S2{"S2", "No space left on device."};
inline constexpr ErrorEntry S3{"S3", "Only JPEG XL images are allowed."};
inline constexpr ErrorEntry S4{"S4", "Reconstruction data not found."};
inline constexpr ErrorEntry S5{"S5", "Only JPEG images are allowed."};
inline constexpr ErrorEntry S6{"S6", "Image too large: %1 x %2 pixels (the limit is %3 pixels)."};
inline constexpr ErrorEntry S7{"S7", "Cannot read the file. %1"};
inline constexpr ErrorEntry S8{"S8", "Cannot write to the output folder. %1"};
inline constexpr ErrorEntry S9{"S9", "Image too large: %1 %2 of up to %3 x %4 pixels, %5 pixels in all (the limit is %6 pixels)."};
inline constexpr ErrorEntry S10{"S10", "File too large: %1 bytes for %2 (the limit is %3 bytes)."};
inline constexpr ErrorEntry S11{"S11", "No image data: %1."};
inline constexpr ErrorEntry S12{"S12", "Too many scans: %1 (the limit is %2)."};
inline constexpr ErrorEntry S13{"S13", "Implausible image: %1 x %2 pixels in %3 bytes (at most %4 pixels per byte)."};
inline constexpr ErrorEntry S15{"S15", "Implausible animation: %1 frames declare %2 pixels in %3 bytes of image data (at most %4 pixels per byte)."};
inline constexpr ErrorEntry S14{"S14", "Too large for WebP: %1 x %2 pixels (WebP holds at most %3 pixels a side)."};

// Smallest Lossless.
inline constexpr ErrorEntry SL0{"SL0", "No formats selected."};
inline constexpr ErrorEntry SL1{"SL1", "Failed to copy file. %1"};
inline constexpr ErrorEntry SL2{"SL2", "Failed to get file sizes. %1"};
inline constexpr ErrorEntry SL3{"SL3", "Failed to delete tmp files. %1"};
inline constexpr ErrorEntry SL4{"SL4", "Failed to delete tmp files. %1"};

// Warnings.
inline constexpr ErrorEntry W1{"W1", "Source is damaged (%1); the result may be incomplete."};
inline constexpr ErrorEntry W2{"W2", "%1 is %2 of this batch and was not replaced; the result was saved as %3."};
inline constexpr ErrorEntry W6{"W6", "The result the ledger recorded, %1, is %2; the file was converted again."};
inline constexpr ErrorEntry W7{"W7", "Already a %1 file; a watch leaves it as it is."};
inline constexpr ErrorEntry W8{"W8", "%1 is the result of another image and was not replaced; the result was saved as %2."};
inline constexpr ErrorEntry W11{"W11", "%1 is this image's own original and was not replaced; the result was saved as %2."};
inline constexpr ErrorEntry W12{"W12", "The result replaced its original, %1 (\"Replace\" with \"Delete Original\")."};
inline constexpr ErrorEntry W3{"W3", "WebP holds 8 bits per channel; the %1-bit image was reduced to 8 bits."};

// Target Score and the savings gate.
inline constexpr ErrorEntry Q1{"Q1", "Target Score: the scorer could not compare the result with the source. %1"};
inline constexpr ErrorEntry Q2{"Q2", "Target Score does not apply to animations (%1 frames)."};
inline constexpr ErrorEntry W4{"W4", "Target score %1 not reached: the highest setting (%2) scores %3."};
inline constexpr ErrorEntry W5{"W5", "Target Score does not apply to downscaled images; quality %1 was used."};
inline constexpr ErrorEntry W9{"W9", "Target Score needs at least 8 x 8 pixels; the %1 x %2 image was converted at quality %3."};
inline constexpr ErrorEntry W10{"W10", "%1 warned: %2"};

// Verification of a result: before its source is deleted (the worker adds what became of the
// result and the source), or long after by `kestrova-cli verify`.
inline constexpr ErrorEntry V1{"V1", "Verification failed: the result's pixels differ from the source's (%1)."};
inline constexpr ErrorEntry V2{"V2", "Verification failed: the JPEG rebuilt from the result is not the source (%1)."};
inline constexpr ErrorEntry V3{"V3", "Verification failed: the result could not be decoded (%1)."};
inline constexpr ErrorEntry V4{"V4", "Verification failed: the result is %1 x %2 pixels, not %3 x %4."};
inline constexpr ErrorEntry V5{"V5", "Verification failed: the result scores %1, below %2."};
inline constexpr ErrorEntry V6{"V6", "Verification failed: the source could not be decoded to compare with (%1)."};
inline constexpr ErrorEntry V7{"V7", "Verification failed: the result is missing: %1."};
inline constexpr ErrorEntry V8{"V8", "Verification failed: the result is not as it was made (its SHA-256 begins %1, the recorded one %2)."};
inline constexpr ErrorEntry V10{"V10", "Verification failed: the result is not as it was made (%1 bytes, %2 recorded)."};
inline constexpr ErrorEntry V11{"V11", "Verification failed: the result lost the source's colour profile."};
inline constexpr ErrorEntry V9{"V9", "Verification failed: the source changed after it was converted (its SHA-256 is not the recorded one); the result was not compared with it."};

// A tool this file needs cannot be used (the system's tools): which, and the package to install.
inline constexpr ErrorEntry T1{"T1", "%1"};

// Errors the engine did not foresee: the system's text, or the exception's own.
inline constexpr ErrorEntry OSError{"OSError", "%1"};
inline constexpr ErrorEntry Exception{"Exception", "%1"};
inline constexpr ErrorEntry UnknownFormat{"Exception", "Unknown format %1"};
}  // namespace errid
