# bash completion for kestrova-cli                                    -*- shell-script -*-

_kestrova_cli()
{
    local cur prev words cword
    _init_completion -n = || return

    case $prev in
        -f | --format)
            COMPREPLY=($(compgen -W 'jxl avif webp jpeg png recompress-jpeg reconstruct-jpeg smallest-lossless smallest-at-score' -- "$cur"))
            return ;;
        --on-conflict)
            COMPREPLY=($(compgen -W 'rename replace skip' -- "$cur"))
            return ;;
        --metadata)
            COMPREPLY=($(compgen -W 'encoder-wipe encoder-preserve exiftool-wipe exiftool-preserve exiftool-unsafe-wipe' -- "$cur"))
            return ;;
        --delete-original)
            COMPREPLY=($(compgen -W 'trash permanent' -- "$cur"))
            return ;;
        --resize)
            COMPREPLY=($(compgen -W '50% 1920x1080 long:1920 short:1080 size:300K none' -- "$cur"))
            return ;;
        --set)
            compopt -o nospace
            COMPREPLY=($(compgen -S = -W 'format quality lossless max_compression effort intelligent_effort
                jxl_modular avif_chroma_subsampling jpegli_chroma_subsampling jpg_chroma_subsampling
                if_file_exists custom_output_dir custom_output_dir_path keep_dir_struct delete_original
                delete_original_mode smallest_format_pool.png smallest_format_pool.webp smallest_format_pool.jxl
                jxl_png_fallback downscaling.enabled downscaling.mode downscaling.percent downscaling.width
                downscaling.height downscaling.file_size downscaling.shortest_side downscaling.longest_side
                downscaling.resample misc.keep_metadata misc.attributes quality_target min_savings
                custom_resampling sorting_disabled no_exceptions enable_jxl_effort_10 disable_progressive_jpegli
                enable_custom_args cjxl_args avifenc_args cjpegli_args im_args enable_quality_precision_snapping
                jpg_encoder jxl_lossless_jpeg' -- "$cur"))
            return ;;
        --params | --settings)
            _filedir json
            return ;;
        --report)
            _filedir csv
            return ;;
        --html)
            _filedir html
            return ;;
        --results | --failed-list | --files-from | --ledger)
            _filedir
            return ;;
        -o | --output | --tools-dir | --watch | --root)
            _filedir -d
            return ;;
        -q | --quality | -e | --effort | --threads | --shard | --settle | --rescan)
            return ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-f --format -q --quality -e --effort --lossless -o --output --keep-structure
            --on-conflict --resize --metadata --keep-dates --delete-original --verify --no-verify --set --print-params --params
            --settings --from-gui --threads --tools-dir --check-tools --report --html --results --failed-list --ledger
            --retry-failed --break-lock --files-from --root -0 --shard --dry-run --watch --settle --rescan --json --quiet --strict
            --verbose --debug --help --help-all -V --version' -- "$cur"))
        return
    fi
    # The first word may be the merge, verify or report subcommand.
    if [[ $cword -eq 1 ]]; then
        COMPREPLY+=($(compgen -W 'merge verify report' -- "$cur"))
    fi
    _filedir
} &&
    complete -F _kestrova_cli kestrova-cli

# ex: filetype=sh
