/*
 * Gives widgets their hover help from one central list, matched by the id each widget has in its
 * WidgetManager. The list is turned into a hash on first use; applyTooltips() then goes through a
 * manager's ids, looks each one up and sets the translated text on the widget. The hash keeps the
 * English source text and translation happens at the moment of setting, so a translator has to be
 * installed before the call, and a later change of language needs another call.
 */
#include "ui/tooltips.h"

#include "ui/widget_manager.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace {
// One row of the list below. Both pointers refer to string literals, which live as long as the
// program, so the hash can keep the text pointer without copying the text.
struct Tip {
    // Has to equal the widget's id in its WidgetManager letter for letter, case included. A
    // mistyped id causes no error: it matches nothing, and the widget gets no text from here.
    const char* id;
    const char* text;  // translated in the context "Tooltips"
};

// Returns a reference to the one shared hash, so a lookup copies nothing and iterators from two
// separate calls belong to the same container. applyTooltips() relies on this when it compares
// constFind() of one call with cend() of another.
const QHash<QString, const char*>& table()
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the plain literal
    // in the table; its context must stay the same as the one passed to translate(), or no
    // translation is found. A slider and its spin box, such as threads_sl and threads_sb, have a
    // row each with the same wording, which makes them one entry for translators; rewording just
    // one of them makes two. Texts may hold characters such as "…" and "–", as translate() reads
    // its source as UTF-8, so this file has to stay in that encoding.
    static const Tip tips[]{
        // Output
        {"threads_sl", QT_TRANSLATE_NOOP("Tooltips", "How many images convert at once. More is faster; fewer leaves the computer free for other work.")},
        {"threads_sb", QT_TRANSLATE_NOOP("Tooltips", "How many images convert at once. More is faster; fewer leaves the computer free for other work.")},
        {"duplicates_cmb", QT_TRANSLATE_NOOP("Tooltips", "When a result's name is taken: \"Rename\" adds (1), (2)…; \"Replace\" overwrites; \"Skip\" leaves the file as it is.")},
        {"clear_after_conv_cb", QT_TRANSLATE_NOOP("Tooltips", "Empties the file list when a batch ends.")},
        {"delete_original_cb", QT_TRANSLATE_NOOP("Tooltips", "Removes each source once its result is safely in place. Use it when you want only the new files.")},
        {"delete_original_cmb", QT_TRANSLATE_NOOP("Tooltips", "\"To Trash\" can be undone from the trash; \"Permanently\" cannot.")},
        {"choose_output_src_rb", QT_TRANSLATE_NOOP("Tooltips", "Puts each result next to its source image.")},
        {"choose_output_ct_rb", QT_TRANSLATE_NOOP("Tooltips", "Puts the results into one folder of your choice.")},
        {"choose_output_ct_le", QT_TRANSLATE_NOOP("Tooltips", "The folder the results go into (created when missing).")},
        {"choose_output_ct_btn", QT_TRANSLATE_NOOP("Tooltips", "Chooses the output folder.")},
        {"keep_dir_struct_cb", QT_TRANSLATE_NOOP("Tooltips", "Rebuilds the added folders' sub-folders inside the output folder, instead of putting every result side by side.")},
        {"format_cmb", QT_TRANSLATE_NOOP("Tooltips", "The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.")},
        {"effort_sb", QT_TRANSLATE_NOOP("Tooltips", "How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.")},
        {"int_effort_cb", QT_TRANSLATE_NOOP("Tooltips", "Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.")},
        {"quality_sb", QT_TRANSLATE_NOOP("Tooltips", "Visual quality: higher looks better and gives larger files. 70–90 suits most photos.")},
        {"quality_sl", QT_TRANSLATE_NOOP("Tooltips", "Visual quality: higher looks better and gives larger files. 70–90 suits most photos.")},
        {"lossless_cb", QT_TRANSLATE_NOOP("Tooltips", "Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.")},
        {"max_compression_cb", QT_TRANSLATE_NOOP("Tooltips", "Spends much more time for slightly smaller lossless files.")},
        {"jxl_modular_cb", QT_TRANSLATE_NOOP("Tooltips", "JPEG XL's modular mode for lossy images: can suit drawings and flat colours better than photos.")},
        {"smallest_lossless_png_cb", QT_TRANSLATE_NOOP("Tooltips", "Includes lossless PNG among the formats tried; the smallest result is kept.")},
        {"smallest_lossless_webp_cb", QT_TRANSLATE_NOOP("Tooltips", "Includes lossless WebP among the formats tried; the smallest result is kept.")},
        {"smallest_lossless_jxl_cb", QT_TRANSLATE_NOOP("Tooltips", "Includes lossless JPEG XL among the formats tried; the smallest result is kept.")},
        {"chroma_subsampling_jpegli_cmb", QT_TRANSLATE_NOOP("Tooltips", "How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.")},
        {"chroma_subsampling_avif_cmb", QT_TRANSLATE_NOOP("Tooltips", "How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.")},
        {"chroma_subsampling_jpg_cmb", QT_TRANSLATE_NOOP("Tooltips", "How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.")},
        {"jxl_png_fallback_cb", QT_TRANSLATE_NOOP("Tooltips", "When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.")},
        // Modify
        {"downscale_cb", QT_TRANSLATE_NOOP("Tooltips", "Makes large images smaller before converting. Smaller images never grow.")},
        {"mode_cmb", QT_TRANSLATE_NOOP("Tooltips", "How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.")},
        {"percent_sb", QT_TRANSLATE_NOOP("Tooltips", "The new size as a percentage of the original.")},
        {"pixel_w_sb", QT_TRANSLATE_NOOP("Tooltips", "The widest an image may be; the aspect ratio is kept.")},
        {"pixel_h_sb", QT_TRANSLATE_NOOP("Tooltips", "The tallest an image may be; the aspect ratio is kept.")},
        {"file_size_sb", QT_TRANSLATE_NOOP("Tooltips", "The largest a result may be; the image is made smaller until it fits.")},
        {"longest_sb", QT_TRANSLATE_NOOP("Tooltips", "The length the longer side may have at most.")},
        {"shortest_sb", QT_TRANSLATE_NOOP("Tooltips", "The length the shorter side may have at most.")},
        {"resample_cmb", QT_TRANSLATE_NOOP("Tooltips", "The filter used to shrink images. \"Default\" suits photos; others may suit drawings or pixel art.")},
        {"date_time_cb", QT_TRANSLATE_NOOP("Tooltips", "Gives each result the date and time of its source file, so photo apps sort it as before.")},
        {"metadata_cmb", QT_TRANSLATE_NOOP("Tooltips", "What happens to camera data, location and colour profile: the encoder's default, or ExifTool copying or removing it. \"Unsafe Wipe\" also removes the colour profile.")},
        // Settings
        {"dark_theme_cb", QT_TRANSLATE_NOOP("Tooltips", "Switches between the dark and the light theme.")},
        {"disable_downscaling_startup_cb", QT_TRANSLATE_NOOP("Tooltips", "Turns \"Downscale\" off each time the program starts, so no batch shrinks images by accident.")},
        {"disable_delete_startup_cb", QT_TRANSLATE_NOOP("Tooltips", "Turns \"Delete Original\" off each time the program starts, so no batch removes sources by accident.")},
        {"no_exceptions_cb", QT_TRANSLATE_NOOP("Tooltips", "Does not open the Exceptions table by itself after a batch; the summary still counts the errors.")},
        {"no_sorting_cb", QT_TRANSLATE_NOOP("Tooltips", "Keeps the file list in the order files were added, which is also the order they convert in.")},
        {"enable_jxl_effort_10", QT_TRANSLATE_NOOP("Tooltips", "Allows JPEG XL's effort 10: very slow, for the last few bytes.")},
        {"disable_progressive_jpegli_cb", QT_TRANSLATE_NOOP("Tooltips", "Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.")},
        {"custom_resampling_cb", QT_TRANSLATE_NOOP("Tooltips", "Shows the choice of resampling filter on the Modify tab.")},
        {"quality_prec_snap_cb", QT_TRANSLATE_NOOP("Tooltips", "Makes the quality slider move one step at a time.")},
        {"jxl_lossless_jpeg_cb", QT_TRANSLATE_NOOP("Tooltips", "Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.")},
        {"play_sound_on_finish_cb", QT_TRANSLATE_NOOP("Tooltips", "Plays a sound when a batch ends, for long batches you leave running.")},
        {"play_sound_on_finish_vol_sb", QT_TRANSLATE_NOOP("Tooltips", "The volume of the end sound.")},
        {"jpg_encoder_cmb", QT_TRANSLATE_NOOP("Tooltips", "The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.")},
        {"custom_args_cb", QT_TRANSLATE_NOOP("Tooltips", "Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.")},
        {"cjxl_args_te", QT_TRANSLATE_NOOP("Tooltips", "Extra arguments for cjxl (JPEG XL), separated by spaces.")},
        {"avifenc_args_te", QT_TRANSLATE_NOOP("Tooltips", "Extra arguments for avifenc (AVIF), separated by spaces.")},
        {"cjpegli_args_te", QT_TRANSLATE_NOOP("Tooltips", "Extra arguments for cjpegli (JPEG), separated by spaces.")},
        {"im_args_te", QT_TRANSLATE_NOOP("Tooltips", "Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.")},
    };
    // Built once, on the first call, and only read afterwards; C++ guarantees that the
    // initialisation of a local static runs a single time even with several threads. The lambda
    // needs no capture because tips is static too.
    static const QHash<QString, const char*> byId = [] {
        QHash<QString, const char*> h;
        // insert() replaces an existing key, so if an id were listed twice the later row would win
        // without notice. Keep the ids unique.
        for (const Tip& t : tips)
            h.insert(QString::fromLatin1(t.id), t.text);
        return h;
    }();
    return byId;
}
}  // namespace

// Can be called for the manager of any tab, since the table covers several tabs at once and rows
// whose id the manager does not know are not visited. Widgets must be registered before the call;
// one added later has no tooltip until the next call. Repeating it just sets the same texts again.
void applyTooltips(WidgetManager& wm)
{
    // Goes by the manager's ids and not by the table, so getWidget() is asked only for ids the
    // manager itself has listed. An id without a row is skipped, and a tooltip set elsewhere on
    // that widget stays.
    for (const QString& id : wm.ids())
        if (const auto it = table().constFind(id); it != table().cend())
            wm.getWidget(id)->setToolTip(QCoreApplication::translate("Tooltips", *it));
}
