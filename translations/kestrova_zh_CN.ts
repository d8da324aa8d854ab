<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;许可证&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;第三方&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>使用手册</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐助</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1（%n 个文件）：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>另有 %n 类问题，请查看“显示错误”。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 m %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>显示错误</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>用时：</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>保存位置：</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>问题：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>已转换 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform>（其中 %n 个有警告）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>跳过 %n 个（结果已存在）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n 个保持原样（节省太少）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>取消 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>文件已转换。</translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>全部 %n 个文件已转换。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>%1 个文件中已转换 %n 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>没有转换任何文件</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>没有新文件</translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%1 下的 %n 个文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>显示错误（%1）</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
文件：%2
大小：%3
用时：%4
保存位置：%5</translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>正在写入报告…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>打开报告</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>一个在网页浏览器中查看的页面：总计、每个文件节省的空间、节省最少或评分最低的文件（附转换前后的图片），以及每个失败。</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>JPEG 无损再压缩</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>JPEG 还原</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>最小无损</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>编码器 - 清除</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>编码器 - 保留</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool - 清除</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool - 保留</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool - 全部清除</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>短边</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>长边</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>永久删除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>目标得分下最小</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>出现错误</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>保存错误</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>列表为空</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>错误列表为空，没有可保存的内容。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>无法保存文件</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>仅节省 %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>结果节省的空间少于“节省至少达到才保留”的要求，因此已丢弃，文件保持原样。</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>已转换，有警告（%1）</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>已转换，有多条警告（%1）</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1，得分 %2</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Files to convert</source>
        <translation>待转换的文件</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>将图片或文件夹拖放到这里</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>用当前设置将所选文件转换到专用文件夹，并与原图并排显示（空格键）。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>正在添加文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>找不到该文件夹。</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>监视文件夹</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>用当前设置转换进入文件夹的每张图片，直到停止监视</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>停止监视</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>监视的文件</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>监视所处理的每个文件，及其结果和原因。</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>从文件夹添加图片</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>监视文件夹</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>正在添加文件… 列表中已有 %L1 个</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 个文件，%2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>%L1 个文件，%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>正在转换图片。要停止转换并关闭吗？</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>停止并关闭</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>继续转换</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在转换…</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1：第 %2 次尝试，得分 %3</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>当前文件完成后停止…</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>记录簿</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>无法写入记录簿：%1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>选项卡</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>系统工具</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>仍在添加文件</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>文件列表仍在填充中。请在完成后再转换，或在“输入”选项卡中取消添加。</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>正在监视文件夹</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>正在监视一个文件夹。请在“输入”选项卡中停止监视后再转换列表。</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>正在查询记录簿…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>无法使用记录簿：%1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>没有需要转换的文件</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>按记录簿，所有文件在这些设置下都已处理（之前已转换 %1 个，之前失败 %2 个，以前批次的结果 %3 个）。</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>正在开始转换…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>找不到该文件夹。</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>已停止监视，正在完成处理中的文件…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>正在监视 %1：已转换 %2 个</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>，%1 个失败</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>，跳过 %1 个</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation>（正在转换 %1 个）</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>已停止监视 %1。</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>已转换 %1 / %2 张图片</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Kestrova 批处理</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>打开报告</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>无法将报告写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>缩放方式</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>最大高度</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>最大大小</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>重采样</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>保留日期&amp;&amp;时间</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>列表为空</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>文件列表为空。
将图片（或文件夹）拖到程序上即可添加。</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>没有输出文件夹</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>已选择“自定义”，但没有指定文件夹。
请输入文件夹（或点击带 3 个点的按钮选择），或选择“源文件夹”。</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>访问错误</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>请确认输出路径可以访问，
并且您有写入权限。</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>路径冲突</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>相对路径不能与“保留文件夹结构”同时使用。
请输入绝对路径（或点击带 3 个点的按钮选择）。</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>格式错误</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>请至少选择一种格式。</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>已关闭缩小</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>已关闭缩小，
因为“最小无损”不支持缩小。</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>需要目标得分</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>“目标得分下最小”会保留达到得分的最小结果。
请打开“目标得分”并选择得分。</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>已关闭缩小，
因为“目标得分下最小”不支持缩小</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>删除原文件</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>源文件夹</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>自定义输出文件夹</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>保留文件夹结构</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>编码强度</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>最大压缩</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>有损模式</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>模块化</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>色度子采样</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>回退为 PNG</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>目标得分</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>不再对所有图片使用同一质量，而是为每张图片找出结果得分不低于此值（SSIMULACRA2：90 很高，80 高，70 中等）且文件最小的设置。适用于 JPEG XL、AVIF、WebP 和 JPEG。每张图片会编码几次。</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>目标得分</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>目标得分预设</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 中等，80 高，90 很高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>节省至少达到才保留</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>节省少于源文件大小这一比例的结果不会写出；源文件保留（即使勾选了“删除原文件”），该文件记为已跳过。</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>最低节省百分比</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>重名处理</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>线程</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>转换后</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>删除方式</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>删除前验证</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>删除源文件之前，先打开转换结果并与源文件核对：无损结果核对每个像素，重新压缩的 JPEG 核对还原出的文件，其他结果核对尺寸（以及评分）。未通过验证的结果不会保存，源文件会保留。</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>也试 JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>“目标得分下最小”会为每张图片尝试 JPEG XL、AVIF 和 WebP，并保留达到得分的最小结果；勾选后也尝试 JPEG。</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>没有用于预览的临时文件夹：%1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>文件未转换（%1）。</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>无法读取图片以显示。</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>质量 %1</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation>（批量转换会跳过它：仅节省 %1 %）</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>按原始像素显示图片（拖动可移动），或适应窗口显示。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>预览 - %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>正在转换 %1…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>预览失败。</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>转换前：%1   转换后：%2（%3%4 %）   得分：%5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>无法写入、读取或删除转换的临时文件。请检查输出文件夹是否有剩余空间以及您是否有写入权限。</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>文件已不在原处：加入列表后被移动、重命名或删除了。</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>没有已安装的程序能读取这类文件。请安装消息中提到的解码器，或先将文件转换为其他格式。</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>这类文件无法转换为所选格式。请为它选择其他格式。</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>动画图片无法缩小。请关闭缩小后再转换此文件。</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>无法读取文件的页数：文件可能已损坏。</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>文件包含多页；只能转换单张图片。请先拆分为单张图片。</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>即使缩到最小，图片也达不到目标文件大小。请选择更大的目标大小。</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>编码器在完成前停止了：崩溃或被终止。文件可能已损坏，或对可用内存来说太大。</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>编码器没有写出结果：文件很可能已损坏，或属于编码器无法读取的格式变体。请检查它能否在看图软件中打开。</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>编码器写出的结果为空：文件很可能已损坏。请检查它能否在看图软件中打开。</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>编码器报告了错误，其输出不可信，已删除。文件可能已损坏。</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>结果已保存，但无法为其复制原文件的日期或权限。</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>结果已保存，但无法删除原文件。请检查您是否有权修改其所在文件夹。</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>结果在完成前消失了：其他程序移动或删除了它。</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>转换期间有其他程序修改了文件，因此丢弃了结果并保留文件。请在文件不再被写入后重新转换。</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>元数据复制未完成，因此丢弃了结果。文件的元数据可能已损坏：请选择其他元数据选项。</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>所选格式没有文件扩展名。这是程序的缺陷：请报告。</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>无法解码文件：文件已损坏、为空，或属于解码器无法读取的格式变体。请检查它能否在看图软件中打开。</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>无法创建输出文件夹。请检查您是否有权写入上一级文件夹。</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>无法读取文件大小。请检查所在磁盘是否仍然连接。</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>磁盘已满。请释放空间或选择其他输出文件夹，然后重新转换。</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>此选项只转换 JPEG XL 文件；文件保持不变。</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>此 JPEG XL 文件中没有还原 JPEG 所需的数据：它不是由 JPEG 无损转换而来。请改为解码为 PNG。</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>此选项只转换 JPEG 文件；文件保持不变。</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>为保护电脑内存，程序不解码像素数超过上限的图片，而此图片声明的像素数超过了上限。损坏或恶意的文件可能声明这样的尺寸。</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>无法读取文件。请检查您是否有读取权限，以及所在磁盘是否仍然连接。</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>无法向输出文件夹写入任何内容。请检查写入权限，或选择其他文件夹。</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>文件远大于其像素数应有的大小，可能是损坏或恶意的文件；未对其解码。</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>文件中没有图像：文件为空，或在图像数据开始前就结束了（下载或复制中断）。请寻找完好的副本。</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>“最小无损”没有可尝试的格式。请至少选择一种。</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>文件在图像数据结束前就中断了：被截断（下载或复制中断）或已损坏。缺失部分在结果中为灰色：请与原图比较。</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>本批次中另一个文件的结果同名，因此此结果以其他名称保存。</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP 每个通道只存 8 位，因此此图片的额外精度丢失了。要保留精度，请选择 JPEG XL、AVIF 或 PNG。</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>即使使用最高设置也未达到目标得分，因此使用了最高设置。</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>目标得分不能与缩小同时使用，因此使用了质量设置。</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>以前运行所记录的结果缺失或已改变，因此重新转换了该文件。</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>文件已是监视的目标格式，因此监视未作处理。</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>结果的名称属于另一张图片的结果，因此此结果以其他名称保存。</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>无法将结果与源文件比较以打分。文件可能已损坏或较特殊：请改用固定质量。</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>此次转换所需的程序缺失或无法运行。请安装消息中提到的软件包。</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>系统拒绝处理某个文件；消息中说明了是哪个文件以及原因。</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>出现了程序未预料到的问题。请连同消息一起报告。</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>该 JPEG 被分成的扫描遍数远多于任何相机或程序会写入的数量，解码需要数分钟。损坏或恶意的文件就是这样构造的；它未被解码。</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>该文件声明的像素远多于其字节所能容纳的：真实的图片不可能压缩到这种程度。损坏或恶意的文件就是这样构造的；它未被解码。</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>图片太小，无法评分，因此使用了质量设置。</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>转换程序报告了文件的问题，但已完成。结果很可能没有问题；消息说明了它发现的内容。</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score 只评估一张图片，而动画包含多张。请关闭 Target Score 后再转换动画。</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>结果本应与原图的像素完全相同，但并非如此。删除前已验证：原图已保留，结果未保存。</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>结果本应能完整还原出原始 JPEG 文件，但并非如此。删除前已验证：原图已保留，结果未保存。</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>结果无法作为图片打开：它已损坏。删除前已验证：原图已保留，结果未保存。</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>结果的尺寸与应有的尺寸不符。删除前已验证：原图已保留，结果未保存。</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>结果已达不到其制作时的质量目标。删除前已验证：原图已保留，结果未保存。</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>无法读取原图来与结果比较，因此没有删除任何文件。</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>结果在创建后被移动或删除了。请从备份中恢复，或重新转换原图。</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>结果的字节在创建后发生了变化：磁盘或某个程序损坏了它。请从备份中恢复，或重新转换原图。</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>原图在转换后被修改了（编辑或损坏），因此结果已不再代表它。如果修改是有意的，请重新转换。</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>结果已生成并通过检查，但输出文件夹拒绝了它的名称。请检查磁盘是否仍然连接、您是否可以在其中写入；原文件已保留。</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP 无法容纳这么宽或这么高的图像。请选择 JPEG XL 或 AVIF，或缩小图像。</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>该动画的帧声明的像素远多于其数据所能容纳的，解码会让一个小文件占满数 GB。损坏或恶意的文件就是这样构造的；它没有被解码。</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>转换此图像所需的内存超过了这台计算机或容器分给本程序的内存。请关闭其他程序、给容器更多内存，或先缩小图像。</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>某个工具用完了分配给它的内存并已停止；没有写入任何内容。请减少同时转换的图像，或给程序更多内存。</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>另一个程序打开着该文件（查看器、杀毒扫描、同步或缩略图服务），在程序等待期间它一直被占用。没有丢失任何内容：原文件仍在原处。请关闭另一个程序后再次转换。</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>结果本会与其原文件同名。除非开启“删除原文件”，“替换”从不替换原文件，因此结果以下一个可用名称保存。</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>图像已就地转换：在开启“替换”和“删除原文件”时，结果先经过检查，然后使用了原文件的名称。</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>结果的像素正确，但没有原文件的颜色配置文件，因此会显示不同的颜色。请选择保留配置文件的元数据选项，或换一种格式。</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>结果在生成后被更改（编辑、替换或损坏）：其大小与记录不符。如果原文件仍在，请重新转换。</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>删除原文件</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>不弹出错误窗口</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>输入 - 不排序</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL - 启用强度 10</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI - 不使用渐进扫描</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>缩小 - 自选重采样</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>质量滑块 - 逐值移动</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL - 自动无损再压缩 JPEG</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>转换完成时播放提示音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>JPEG 编码器</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>编码器附加参数</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>记录簿 - 跳过已转换的文件</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>将每个文件的结果记录在 SQLite 文件中。以相同设置转换过的文件及其中记录的每个结果，不论重名处理如何选择，都不会进入之后的批量转换和文件夹监视。请将记录簿放在本地磁盘上。</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>记录簿文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>记录簿文件</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;所有文件 (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>启动时关闭</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>转换前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>转换后</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>正在计算剩余时间…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>即将完成…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>同时转换的图片数量。越多越快；越少则电脑越有余力做其他事。</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>结果文件名已存在时：“重命名”添加 (1)、(2)…；“替换”直接覆盖；“跳过”保持文件不变。</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>批量转换结束后清空文件列表。</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>在结果安全保存后删除对应的源文件。只需要新文件时使用。</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>“移到回收站”可以从回收站恢复；“永久删除”无法恢复。</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>将每个结果放在源图片旁边。</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>将结果放到您选择的一个文件夹中。</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>存放结果的文件夹（不存在时会创建）。</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>选择输出文件夹。</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>在输出文件夹中重建所添加文件夹的子文件夹结构，而不是把所有结果放在一起。</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>结果的格式。JPEG XL 和 AVIF 体积最小；JPEG 和 PNG 到处都能打开。</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>编码器的投入程度：越高文件越小、耗时越长，质量不变。</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>尝试两种强度并保留较小的结果。较慢；适合每个字节都重要的归档。</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>视觉质量：越高越好看、文件越大。大多数照片适合 70–90。</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>精确保留每个像素。适合截图、绘图和母版；照片会大很多。</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>花费多得多的时间，换取略小的无损文件。</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>JPEG XL 用于有损图片的模块化模式：比起照片，可能更适合绘图和大面积纯色。</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>将无损 PNG 纳入尝试的格式；保留最小的结果。</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>将无损 WebP 纳入尝试的格式；保留最小的结果。</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>将无损 JPEG XL 纳入尝试的格式；保留最小的结果。</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>颜色保存的精细程度。4:4:4 保持彩色边缘清晰；4:2:0 更小。</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>JPEG XL 文件中没有可还原的 JPEG 时，改为解码为 PNG 而不是报错。</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>转换前缩小大图片。较小的图片不会被放大。</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>新尺寸的确定方式：百分比、限定框、长边或短边，或文件大小。</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>新尺寸占原尺寸的百分比。</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>图片的最大宽度；保持宽高比。</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>图片的最大高度；保持宽高比。</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>结果的最大大小；图片会缩小直到符合。</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>长边的最大长度。</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>短边的最大长度。</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>缩小图片所用的滤镜。“默认”适合照片；其他滤镜可能更适合绘图或像素画。</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>让每个结果使用源文件的日期和时间，使相册应用的排序保持不变。</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>相机信息、位置和颜色配置文件如何处理：按编码器默认，或由 ExifTool 复制或清除。“全部清除”还会删除颜色配置文件。</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>在深色和浅色主题之间切换。</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>每次启动程序时关闭“缩小”，以免误缩小图片。</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>每次启动程序时关闭“删除原文件”，以免误删源文件。</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>批量转换后不自动打开错误表；摘要中仍会统计错误。</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>文件列表保持添加时的顺序，这也是转换的顺序。</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>允许 JPEG XL 的强度 10：非常慢，用于榨出最后几个字节。</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>写出从上到下加载的 JPEG，而不是由模糊到清晰；一些旧设备需要这样。</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>在“调整”选项卡中显示重采样滤镜的选择。</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>让质量滑块每次只移动一格。</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>无论质量如何设置，都将 JPEG 源文件无损转换为 JPEG XL（约小 20 %，且可还原）。</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>批量转换结束时播放提示音，方便长时间运行的任务。</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>结束提示音的音量。</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>JPEG 编码器：JPEGLI 在相同质量下文件更小；libjpeg 是传统编码器。</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>向下列编码器传递额外参数。仅供高级用户：错误的参数会导致转换失败。</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>cjxl（JPEG XL）的额外参数，用空格分隔。</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>avifenc（AVIF）的额外参数，用空格分隔。</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>cjpegli（JPEG）的额外参数，用空格分隔。</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>ImageMagick（WebP、使用 libjpeg 的 JPEG）的额外参数，用空格分隔。</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>有新版本可用（%1）。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>JSON 中缺少 &apos;latest_version&apos; 键</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpdateRunner</name>
    <message>
        <source>Version file not found.</source>
        <translation>找不到版本文件。</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>服务器内部错误。</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>错误，状态码：%1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>无法解析 JSON。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>监视的文件</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>监视的文件</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>显示错误</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS 为“%1”；只能是“bundled”或“system”。</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>系统工具</translation>
    </message>
</context>
</TS>
