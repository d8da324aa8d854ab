<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n file): %2</numerusform>
            <numerusform>%1 (%n files): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>and %n more kind of problem; see Show Exceptions.</numerusform>
            <numerusform>and %n more kinds of problem; see Show Exceptions.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n converted</numerusform>
            <numerusform>%n converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n with a warning)</numerusform>
            <numerusform> (%n with warnings)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n skipped (result already there)</numerusform>
            <numerusform>%n skipped (result already there)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n kept as it was (saved too little)</numerusform>
            <numerusform>%n kept as they were (saved too little)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n canceled</numerusform>
            <numerusform>%n canceled</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>The file was converted.</numerusform>
            <numerusform>All %n files were converted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>%n of %1 files was converted.</numerusform>
            <numerusform>%n of %1 files were converted.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no new files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n folder under %1</numerusform>
            <numerusform>%n folders under %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateRunner</name>
    <message>
        <source>Version file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
