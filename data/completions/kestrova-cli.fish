# fish completion for kestrova-cli

complete -c kestrova-cli -s f -l format -x -d 'Target format' -a 'jxl avif webp jpeg png recompress-jpeg reconstruct-jpeg smallest-lossless smallest-at-score'
complete -c kestrova-cli -s q -l quality -x -d 'Quality setting'
complete -c kestrova-cli -s e -l effort -x -d 'Encoder effort'
complete -c kestrova-cli -l lossless -d 'Encode losslessly'
complete -c kestrova-cli -s o -l output -x -a '(__fish_complete_directories)' -d 'Write the results into DIR'
complete -c kestrova-cli -l keep-structure -d "Rebuild the folders' structure under the output folder"
complete -c kestrova-cli -l on-conflict -x -a 'rename replace skip' -d 'When a name is taken'
complete -c kestrova-cli -l resize -x -a '50% 1920x1080 long:1920 short:1080 size:300K none' -d 'Downscale'
complete -c kestrova-cli -l metadata -x -a 'encoder-wipe encoder-preserve exiftool-wipe exiftool-preserve exiftool-unsafe-wipe' -d 'Metadata mode'
complete -c kestrova-cli -l keep-dates -d "Give each result its source's dates"
complete -c kestrova-cli -l delete-original -x -a 'trash permanent' -d 'Delete each converted source'
complete -c kestrova-cli -l verify -d 'Check each result before its source is deleted'
complete -c kestrova-cli -l no-verify -d 'Delete sources without checking their results'
complete -c kestrova-cli -l set -x -d 'Set any key of the record' -a 'format= quality= lossless= max_compression= effort= intelligent_effort= jxl_modular= avif_chroma_subsampling= jpegli_chroma_subsampling= jpg_chroma_subsampling= if_file_exists= custom_output_dir= custom_output_dir_path= keep_dir_struct= delete_original= delete_original_mode= smallest_format_pool.png= smallest_format_pool.webp= smallest_format_pool.jxl= jxl_png_fallback= downscaling.enabled= downscaling.mode= downscaling.percent= downscaling.width= downscaling.height= downscaling.file_size= downscaling.shortest_side= downscaling.longest_side= downscaling.resample= misc.keep_metadata= misc.attributes= quality_target= min_savings= verify= smallest_score_jpeg= custom_resampling= sorting_disabled= no_exceptions= enable_jxl_effort_10= disable_progressive_jpegli= enable_custom_args= cjxl_args= avifenc_args= cjpegli_args= im_args= enable_quality_precision_snapping= jpg_encoder= jxl_lossless_jpeg='
complete -c kestrova-cli -l print-params -d 'Print the effective parameters as JSON and exit'
complete -c kestrova-cli -l params -r -F -d 'Conversion parameters (JSON)'
complete -c kestrova-cli -l settings -r -F -d 'Application settings (JSON)'
complete -c kestrova-cli -l from-gui -d "Start from the window's saved tabs"
complete -c kestrova-cli -l threads -x -d 'Threads to use'
complete -c kestrova-cli -l tools-dir -x -a '(__fish_complete_directories)' -d 'Folder with the tools'
complete -c kestrova-cli -l check-tools -d 'Check the tools and exit'
complete -c kestrova-cli -l report -r -F -d 'Write the CSV report'
complete -c kestrova-cli -l html -r -F -d 'Write a report to look at in a browser'
complete -c kestrova-cli -l results -r -F -d 'Write one row per file'
complete -c kestrova-cli -l failed-list -r -F -d "Write the failed files' paths"
complete -c kestrova-cli -l ledger -r -F -d 'SQLite ledger of outcomes'
complete -c kestrova-cli -l retry-failed -d 'With --ledger, convert earlier failures again'
complete -c kestrova-cli -l break-lock -d 'With --ledger, take over the lock of a run that ended on another machine'
complete -c kestrova-cli -l files-from -r -F -d 'Read paths from FILE'
complete -c kestrova-cli -l root -x -a '(__fish_complete_directories)' -d "Root of the listed files' structure"
complete -c kestrova-cli -s 0 -d 'Paths are separated by NUL'
complete -c kestrova-cli -l shard -x -d 'Convert shard K/N'
complete -c kestrova-cli -l dry-run -d 'List what would be converted'
complete -c kestrova-cli -l watch -x -a '(__fish_complete_directories)' -d 'Watch a folder'
complete -c kestrova-cli -l settle -x -d 'Seconds a watched file must stay unchanged'
complete -c kestrova-cli -l rescan -x -d 'Seconds between full listings'
complete -c kestrova-cli -l json -d 'Progress events as JSON lines'
complete -c kestrova-cli -l strict -d 'Exit with 1 also on warnings'
complete -c kestrova-cli -l quiet -d 'Print only errors'
complete -c kestrova-cli -l verbose -d "Log each tool's command line"
complete -c kestrova-cli -l debug -d "Log each tool's output"
complete -c kestrova-cli -s h -l help -d 'Show the help'
complete -c kestrova-cli -l help-all -d "Show the help with Qt's own options"
complete -c kestrova-cli -s V -s v -l version -d 'Show the version'
complete -c kestrova-cli -n __fish_use_subcommand -a merge -d "Merge the shards' ledgers into one results file and report"
complete -c kestrova-cli -n __fish_use_subcommand -a report -d "Write the HTML report of ledgers or results files"
complete -c kestrova-cli -n __fish_use_subcommand -a verify -d "Check the converted files a ledger or results file lists"
