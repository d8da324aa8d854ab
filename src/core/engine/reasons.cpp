/*
 * Turns the short id of an error or warning into a plain sentence on what happened and, for many
 * ids, what to do about it. The sentences sit in a constant table in English, marked for
 * translation, and are translated only when one is looked up. One function finds the sentence for
 * an id; the other calls it and puts the sentence above the technical message, which stays
 * readable under its id. An id without an entry is no failure: the lookup gives an empty string
 * and the message is then shown alone. Nothing here changes after compilation, so calls may come
 * in any order.
 */
#include "core/engine/reasons.h"

#include <QCoreApplication>

#include <array>

namespace {
// One row of the table. Both members are plain pointers to string literals, which live as long as
// the program, so a row owns nothing and can be built at compile time. A QString member would need
// run-time construction and could not sit in a constexpr array.
struct Reason {
    // The key, compared whole and with case: "S1" does not match "S10", and "s1" matches nothing.
    // It has to be spelled exactly as the id that arrives with the message, since a mismatch is
    // not reported; the sentence is simply missing from the output. Keep it unique in the table,
    // because the search stops at the first match and a second row with the same id would never be
    // reached.
    const char* id;
    // The English source sentence, not yet translated. It is also the key under which the
    // translation is found, so rewording it, even by a comma, detaches the existing translations,
    // and the English shows until they are updated. Several ids may point to the same text, as
    // those using kTrialFiles do, and then share one translation. It is shown as it stands, with
    // no %1 filled in; details such as a file name or the system's reason belong in the message.
    const char* text;
};

// Ids of one kind share a sentence. Kept in the order of the table of ids.
constexpr const char* kTrialFiles = QT_TRANSLATE_NOOP(
    "Reasons", "A temporary file of the conversion could not be written, read or removed. Check that the output folder "
               "has free space and that you may write to it.");

// The array's length is deduced from its rows, so a new row needs no count changed, but each has
// to be written as Reason{...} for the element type to be deduced. QT_TRANSLATE_NOOP leaves the
// literal as it is and merely lets Qt's lupdate tool collect it under the context "Reasons"; a
// sentence written without it would compile and still show in English, but translators would not
// be offered it. Rows with kTrialFiles need no macro, as that text is marked where it is defined.
// The rows are not sorted by id (M1 and M2 stand between F5 and F6, W11 before W8), so a binary
// search would miss some.
constexpr std::array kReasons{
    Reason{"C0", QT_TRANSLATE_NOOP("Reasons", "The file is no longer there: it was moved, renamed or deleted after it "
                                              "was added to the list.")},
    Reason{"C1", kTrialFiles},
    Reason{"C2", kTrialFiles},
    Reason{"C4", QT_TRANSLATE_NOOP("Reasons", "No installed program can read this type of file. Install the decoder "
                                              "the message names, or convert the file to another format first.")},
    Reason{"CF0", QT_TRANSLATE_NOOP("Reasons", "This type of file cannot be converted to the chosen format. Choose "
                                               "another format for it.")},
    Reason{"CF1", QT_TRANSLATE_NOOP("Reasons", "Animated images cannot be downscaled. Convert this file with "
                                               "downscaling turned off.")},
    Reason{"CF2", QT_TRANSLATE_NOOP("Reasons", "The number of pages in the file could not be read: the file is "
                                               "probably damaged.")},
    Reason{"CF3", QT_TRANSLATE_NOOP("Reasons", "The file holds several pages; only single images can be converted. "
                                               "Split it into single images first.")},
    Reason{"D1", kTrialFiles},
    Reason{"D3", kTrialFiles},
    Reason{"D4", kTrialFiles},
    Reason{"D5", kTrialFiles},
    Reason{"D6", kTrialFiles},
    Reason{"D7", kTrialFiles},
    Reason{"D10", kTrialFiles},
    Reason{"D11", kTrialFiles},
    Reason{"D16", kTrialFiles},
    Reason{"D17", kTrialFiles},
    Reason{"D18", kTrialFiles},
    Reason{"D19", kTrialFiles},
    Reason{"D20", QT_TRANSLATE_NOOP("Reasons", "The image cannot be made as small as the target file size, even at "
                                               "the smallest scale. Choose a larger target size.")},
    Reason{"F1", QT_TRANSLATE_NOOP("Reasons", "The encoder stopped before it finished: it crashed or was stopped. The "
                                              "file may be damaged, or too large for the memory available.")},
    Reason{"F2", QT_TRANSLATE_NOOP("Reasons", "The encoder wrote no result: the file is most likely damaged, or in a "
                                              "variant of its format the encoder cannot read. Check that it opens in "
                                              "an image viewer.")},
    Reason{"F3", QT_TRANSLATE_NOOP("Reasons", "The encoder wrote an empty result: the file is most likely damaged. "
                                              "Check that it opens in an image viewer.")},
    Reason{"F4", QT_TRANSLATE_NOOP("Reasons", "The encoder reported an error, so its output was not trusted and was "
                                              "removed. The file is probably damaged.")},
    Reason{"F5", QT_TRANSLATE_NOOP("Reasons", "The result was made and checked, but the output folder refused its "
                                              "name. Check that the disk is still connected and that you may write "
                                              "there; the original was kept.")},
    Reason{"M1", QT_TRANSLATE_NOOP("Reasons", "Converting this image takes more memory than this computer or "
                                              "container gives the program. Close other programs, give the "
                                              "container more memory, or downscale the image first.")},
    Reason{"M2", QT_TRANSLATE_NOOP("Reasons", "A tool ran out of the memory it was given and stopped; nothing was "
                                              "written. Convert the image with fewer others beside it, or give the "
                                              "program more memory.")},
    Reason{"F6", QT_TRANSLATE_NOOP("Reasons", "Another program held the file open (a viewer, an antivirus scan, a "
                                              "sync or thumbnail service), and it stayed in use while the program "
                                              "waited. Nothing was lost: the original is where it was. Close the "
                                              "other program and convert again.")},
    Reason{"P0", QT_TRANSLATE_NOOP("Reasons", "The result was saved, but the original's date or permissions could not "
                                              "be copied to it.")},
    Reason{"P1", QT_TRANSLATE_NOOP("Reasons", "The result was saved, but the original could not be deleted. Check "
                                              "that you may change its folder.")},
    Reason{"P2", QT_TRANSLATE_NOOP("Reasons", "The result disappeared before it was finished: another program moved "
                                              "or deleted it.")},
    Reason{"P3", QT_TRANSLATE_NOOP("Reasons", "Another program changed the file while it was converted, so the result "
                                              "was discarded and the file kept. Convert it again once it is no longer "
                                              "being written.")},
    Reason{"P4", QT_TRANSLATE_NOOP("Reasons", "Copying the metadata did not finish, so the result was discarded. The "
                                              "file's metadata may be damaged: choose another metadata option.")},
    Reason{"PG0", QT_TRANSLATE_NOOP("Reasons", "The chosen format has no file extension. This is a fault in the "
                                               "program: please report it.")},
    Reason{"Proxy1", QT_TRANSLATE_NOOP("Reasons", "The file could not be decoded: it is damaged, empty, or in a "
                                                  "variant of its format the decoder cannot read. Check that it opens "
                                                  "in an image viewer.")},
    Reason{"Proxy2", kTrialFiles},
    Reason{"S0", QT_TRANSLATE_NOOP("Reasons", "The output folder could not be created. Check that you may write to "
                                              "the folder above it.")},
    Reason{"S1", QT_TRANSLATE_NOOP("Reasons", "The size of a file could not be read. Check that its disk is still "
                                              "connected.")},
    Reason{"S2", QT_TRANSLATE_NOOP("Reasons", "The disk is full. Free some space or choose another output folder, "
                                              "then convert again.")},
    Reason{"S3", QT_TRANSLATE_NOOP("Reasons", "This choice converts JPEG XL files only; the file was left as it "
                                              "is.")},
    Reason{"S4", QT_TRANSLATE_NOOP("Reasons", "This JPEG XL file holds no data to rebuild a JPEG from: it was not "
                                              "made from a JPEG without loss. Decode it to PNG instead.")},
    Reason{"S5", QT_TRANSLATE_NOOP("Reasons", "This choice converts JPEG files only; the file was left as it is.")},
    Reason{"S6", QT_TRANSLATE_NOOP("Reasons", "The image declares more pixels than the program decodes, to keep the "
                                              "computer's memory safe. A damaged or hostile file can declare such a "
                                              "size.")},
    Reason{"S7", QT_TRANSLATE_NOOP("Reasons", "The file could not be read. Check that you may read it and that its "
                                              "disk is still connected.")},
    Reason{"S8", QT_TRANSLATE_NOOP("Reasons", "Nothing can be written to the output folder. Check that you may write "
                                              "to it, or choose another folder.")},
    Reason{"S9", QT_TRANSLATE_NOOP("Reasons", "The image declares more pixels than the program decodes, to keep the "
                                              "computer's memory safe. A damaged or hostile file can declare such a "
                                              "size.")},
    Reason{"S10", QT_TRANSLATE_NOOP("Reasons", "The file is far larger than its pixels explain, which points to a "
                                               "damaged or hostile file; it was not decoded.")},
    Reason{"S11", QT_TRANSLATE_NOOP("Reasons", "The file holds no picture: it is empty, or it ends before its image "
                                               "data begins (an interrupted download or copy). Look for an intact "
                                               "copy.")},
    Reason{"S12", QT_TRANSLATE_NOOP("Reasons", "The JPEG is split into far more passes than any camera or program "
                                               "writes, and decoding it would take minutes. A damaged or hostile file "
                                               "is built that way; it was not decoded.")},
    Reason{"S13", QT_TRANSLATE_NOOP("Reasons", "The file declares far more pixels than its bytes can hold: no real "
                                               "picture compresses that much. A damaged or hostile file is built that "
                                               "way; it was not decoded.")},
    Reason{"S14", QT_TRANSLATE_NOOP("Reasons", "WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, "
                                               "or downscale the image.")},
    Reason{"S15", QT_TRANSLATE_NOOP("Reasons", "The animation's frames declare far more pixels than their data "
                                               "can hold, so decoding it would fill gigabytes from a small file. A "
                                               "damaged or hostile file is built that way; it was not decoded.")},
    Reason{"SL0", QT_TRANSLATE_NOOP("Reasons", "Smallest Lossless has no format to try. Select at least one "
                                               "format.")},
    Reason{"SL1", kTrialFiles},
    Reason{"SL2", kTrialFiles},
    Reason{"SL3", kTrialFiles},
    Reason{"SL4", kTrialFiles},
    Reason{"W1", QT_TRANSLATE_NOOP("Reasons", "The file ends before its image data does: it was cut short (an "
                                              "interrupted download or copy) or is damaged. The missing part is grey "
                                              "in the result: compare it with the original.")},
    Reason{"W2", QT_TRANSLATE_NOOP("Reasons", "Another file of this batch has the same result name, so this result "
                                              "was saved under another name.")},
    Reason{"W3", QT_TRANSLATE_NOOP("Reasons", "WebP stores 8 bits per channel, so the extra precision of this image "
                                              "was lost. Choose JPEG XL, AVIF or PNG to keep it.")},
    Reason{"W4", QT_TRANSLATE_NOOP("Reasons", "The target score was not reached even at the highest setting, so the "
                                              "highest setting was used.")},
    Reason{"W5", QT_TRANSLATE_NOOP("Reasons", "Target Score does not work with downscaling, so the quality setting "
                                              "was used.")},
    Reason{"W6", QT_TRANSLATE_NOOP("Reasons", "The result recorded by an earlier run was missing or changed, so the "
                                              "file was converted again.")},
    Reason{"W7", QT_TRANSLATE_NOOP("Reasons", "The file is already in the watch's format, so the watch left it "
                                              "alone.")},
    Reason{"W11", QT_TRANSLATE_NOOP("Reasons", "The result would have had its own original's name. \"Replace\" "
                                               "never replaces an original unless \"Delete Original\" is on, so the "
                                               "result was saved under the next free name.")},
    Reason{"W12", QT_TRANSLATE_NOOP("Reasons", "The image was converted in place: with \"Replace\" and \"Delete "
                                               "Original\" on, its result was checked, then took the original's "
                                               "name.")},
    Reason{"W8", QT_TRANSLATE_NOOP("Reasons", "The result's name belongs to another image's result, so this result "
                                              "was saved under another name.")},
    Reason{"W9", QT_TRANSLATE_NOOP("Reasons", "The image is too small to be scored, so the quality setting was "
                                              "used.")},
    Reason{"W10", QT_TRANSLATE_NOOP("Reasons", "A conversion program reported a problem with the file but finished. "
                                               "The result is probably fine; the message says what it found.")},
    Reason{"Q1", QT_TRANSLATE_NOOP("Reasons", "The result could not be compared with the source to score it. The file "
                                              "may be damaged or unusual: try a fixed quality instead.")},
    Reason{"Q2", QT_TRANSLATE_NOOP("Reasons", "Target Score measures one picture, and an animation has many. Convert "
                                              "animations with Target Score turned off.")},
    Reason{"V1", QT_TRANSLATE_NOOP("Reasons", "The result should hold exactly the original's pixels, and it does not. "
                                              "Checked before deleting, the original was kept and the result not "
                                              "saved.")},
    Reason{"V2", QT_TRANSLATE_NOOP("Reasons", "The result should give back the original JPEG file exactly, and it does "
                                              "not. Checked before deleting, the original was kept and the result not "
                                              "saved.")},
    Reason{"V3", QT_TRANSLATE_NOOP("Reasons", "The result could not be opened as a picture: it is damaged. Checked "
                                              "before deleting, the original was kept and the result not saved.")},
    Reason{"V4", QT_TRANSLATE_NOOP("Reasons", "The result is not the size it should be. Checked before deleting, the "
                                              "original was kept and the result not saved.")},
    Reason{"V5", QT_TRANSLATE_NOOP("Reasons", "The result no longer reaches the quality it was made for. Checked before "
                                              "deleting, the original was kept and the result not saved.")},
    Reason{"V6", QT_TRANSLATE_NOOP("Reasons", "The original could not be read to compare the result with it, so "
                                              "nothing was deleted.")},
    Reason{"V7", QT_TRANSLATE_NOOP("Reasons", "The result was moved or deleted since it was made. Restore it from a "
                                              "backup, or convert the original again.")},
    Reason{"V8", QT_TRANSLATE_NOOP("Reasons", "The result's bytes changed since it was made: the disk or a program "
                                              "damaged it. Restore it from a backup, or convert the original again.")},
    Reason{"V9", QT_TRANSLATE_NOOP("Reasons", "The original was changed after it was converted (edited, or damaged), "
                                              "so the result no longer stands for it. Convert it again if the change "
                                              "was meant.")},
    Reason{"V10", QT_TRANSLATE_NOOP("Reasons", "The result was changed after it was made (edited, replaced or "
                                               "damaged): its size is not the one recorded. Convert the original "
                                               "again if you still have it.")},
    Reason{"V11", QT_TRANSLATE_NOOP("Reasons", "The result has the right pixels but not the original's colour "
                                               "profile, so it would show other colours. Choose a metadata option "
                                               "that keeps the profile, or another format.")},
    Reason{"T1", QT_TRANSLATE_NOOP("Reasons", "A program this conversion needs is missing or does not work. Install "
                                              "the package the message names.")},
    Reason{"OSError", QT_TRANSLATE_NOOP("Reasons", "The system refused to handle a file; the message says which and "
                                                   "why.")},
    Reason{"Exception", QT_TRANSLATE_NOOP("Reasons", "Something went wrong that the program did not foresee. Please "
                                                     "report it with the message.")},
};
}  // namespace

// Gives the translated sentence for an id, or an empty string when the table has none. The
// translation is looked up anew on each call, so the result follows the language installed at that
// moment; a caller that stores the string keeps the old language after a switch. Some sentences
// point to the message for the details (C4 speaks of the decoder "the message names", T1 of the
// package), so on its own this text can be incomplete; explained() supplies both together.
QString reasonFor(const QString& id)
{
    // A plain scan from the first row, ending at the first equal id. For "F2" it passes the C, CF
    // and D rows and F1, then returns. The context given to translate() has to be the same
    // "Reasons" that the macros use: with another one no translation would be found, and Qt would
    // hand back the English source text without any error.
    for (const Reason& r : kReasons)
        if (id == QLatin1String(r.id))
            return QCoreApplication::translate("Reasons", r.text);
    // Reached when no row matches, for example for "C3", which the table lacks, or for an empty
    // id, as no row has one. Callers can test the result with isEmpty(), which works as the sign
    // for "no entry" as long as no row is given an empty text.
    return {};
}

// Joins the sentence and the technical message into one text of up to two parts. For id "S1" and
// message "x" the first line is the sentence about a file's size that could not be read, and the
// second is "[S1] x". For an id without a row the result is just "[C3] x", with no blank line
// above it. The message is taken as it is, neither translated nor shortened, so one that holds
// line breaks makes the result longer than two lines.
QString explained(const QString& id, const QString& message)
{
    // Looked up once and kept, because the text is needed twice below: to test whether there is a
    // sentence, and to build the result.
    const QString reason = reasonFor(id);
    // Both values go into a single arg() call, which fills the two markers in one pass. Text that
    // looks like a marker inside them, such as a file named "100%1.png" in the message, is
    // therefore left untouched; with one arg() call after another, a marker brought in by an
    // earlier value could be replaced by a later one. An empty message still gives the id,
    // followed by a space.
    const QString raw = QStringLiteral("[%1] %2").arg(id, message);
    // The id and message are kept in both cases, so an error whose id has no row yet still shows
    // everything it brought along. The line break is added only when there is a sentence before
    // it; without the test, such an error would begin with an empty line.
    return reason.isEmpty() ? raw : reason + QLatin1Char('\n') + raw;
}
