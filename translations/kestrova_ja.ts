<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;ライセンス&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;サードパーティ&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>不具合を報告</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1（%n 個のファイル）: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>ほかに %n 種類の問題があります。「エラーを表示」をご覧ください。</numerusform>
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
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>エラーを表示</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>変換が完了しました</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>問題:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n 個を変換</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform>（うち %n 個に警告）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 個が失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n 個をスキップ（結果が既にあります）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n 個をそのまま保持（削減量が少なすぎます）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n 個をキャンセル</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>ファイルを変換しました。</translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>%n 個のファイルをすべて変換しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>%1 個中 %n 個のファイルを変換しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>変換なし</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>新しいファイルなし</translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%1 内の %n 個のフォルダー</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>エラーを表示（%1）</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
ファイル: %2
サイズ: %3
時間: %4
保存先: %5</translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>レポートを書き出しています…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>レポートを開く</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>合計、各ファイルの削減量、削減量が最も少ないファイルやスコアが最も低いファイル（変換前後の画像付き）、すべての失敗をまとめた、ウェブブラウザーで見るページです。</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>JPEG のロスレス再圧縮</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>JPEG の復元</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>最小のロスレス</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>エンコーダー - 削除</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>エンコーダー - 保持</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool - 削除</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool - 保持</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool - すべて削除</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>短辺</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>長辺</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>ゴミ箱へ</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>目標スコアで最小</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>エラーが発生しました</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>元ファイル</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>エラーを保存</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>空のリスト</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>エラーの一覧は空です。保存するものはありません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>ファイルを保存できませんでした</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>削減は %1 % のみ</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>結果の削減量が「削減がこれ以上なら保持」の値に届かなかったため、結果は破棄され、ファイルはそのまま残りました。</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>変換済み、警告あり（%1）</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>変換済み、警告あり（%1）</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1、スコア %2</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Files to convert</source>
        <translation>変換するファイル</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>ここに画像やフォルダーをドロップ</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストを消去</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>選んだファイルを現在の設定で専用フォルダーに変換し、元の画像と並べて表示します（Space）。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>ファイルを追加中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>フォルダーを監視</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>フォルダーに届いた画像を、監視を止めるまで現在の設定ですべて変換します</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>監視を停止</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>監視したファイル</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>監視で取り込んだ各ファイルと、その結果および理由。</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>フォルダーから画像を追加</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>フォルダーを監視</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>ファイルを追加中… リストに %L1 個</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 個のファイル、%2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>%L1 個のファイル、%2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>画像を変換中です。変換を止めて閉じますか?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>停止して閉じる</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>変換を続ける</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>変換中…</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1: 試行 %2、スコア %3</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>処理中のファイルが終わり次第停止します…</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>台帳</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>台帳に書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>加工</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>システムのツール</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>ファイルを追加中です</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>ファイルリストはまだ作成中です。完成してから変換するか、「入力」タブで追加をキャンセルしてください。</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>フォルダーを監視中</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>フォルダーを監視中です。リストを変換するには「入力」タブで監視を停止してください。</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>台帳を確認中…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>台帳を使用できませんでした: %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>変換するものがありません</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>台帳によると、この設定ではすべてのファイルが処理済みです（変換済み %1、失敗済み %2、以前のバッチの結果 %3）。</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>変換を開始しています…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>監視を停止しました。処理中のファイルを完了しています…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>%1 を監視中: %2 個を変換</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>、%1 個が失敗</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>、%1 個をスキップ</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation>（%1 個を変換中）</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>%1 の監視を停止しました。</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>%2 枚中 %1 枚を変換しました</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>変換が完了しました</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Kestrova の一括処理</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>レポートを開く</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>レポートを %1 に書き出せませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>縮小方法</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大幅</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>最大高さ</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>最大サイズ</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>リサンプル</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>日付&amp;&amp;時刻を保持</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>空のリスト</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>ファイルリストが空です。
画像（またはフォルダー）をプログラムにドラッグ＆ドロップして追加してください。</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>出力フォルダーがありません</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>「指定フォルダー」が選ばれていますが、フォルダーが指定されていません。
フォルダーを入力する（または 3 つの点のボタンで選ぶ）か、「元のフォルダー」を選んでください。</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>アクセスエラー</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>出力先にアクセスでき、
書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>パスの競合</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>相対パスは「フォルダー構成を保持」と併用できません。
絶対パスを入力してください（3 つの点のボタンで選ぶこともできます）。</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>形式エラー</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>形式を 1 つ以上選んでください。</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>縮小を無効にしました</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>「最小のロスレス」では縮小を使えないため、
縮小を無効にしました。</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>目標スコアが必要です</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>「目標スコアで最小」は、スコアに達した結果のうち最も小さいものを残します。
「目標スコア」をオンにしてスコアを選んでください。</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>縮小を無効にしました。
「目標スコアで最小」では使えないためです</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>出力フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation>リストを消去</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>元ファイルを削除</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>元のフォルダー</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>指定フォルダー</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>指定の出力フォルダー</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>フォルダー構成を保持</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>処理量</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>自動比較</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>ロスレス</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>最大圧縮</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>非可逆モード</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>モジュラー</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>クロマサブサンプリング</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>PNG で代替</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>目標スコア</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>すべての画像に同じ品質を使う代わりに、画像ごとに結果がこのスコア以上（SSIMULACRA2: 90 非常に高い、80 高い、70 中程度）になる最小サイズの設定を探します。JPEG XL、AVIF、WebP、JPEG に対応。各画像を数回エンコードします。</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>目標スコア</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>目標スコアのプリセット</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 中程度、80 高い、90 非常に高い</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中程度</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高い</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>非常に高い</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>削減がこれ以上なら保持</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>元ファイルのサイズに対する削減がこの割合に満たない結果は書き出されません。元ファイルは残り（「元ファイルを削除」でも）、スキップとして報告されます。</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>最小削減率（%）</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>名前の重複</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>スレッド</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>変換後</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>削除方法</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>削除する前に検証する</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>元のファイルを削除する前に、変換結果を開いて元のファイルと照合します。ロスレスの結果はすべてのピクセルを、再圧縮した JPEG は復元したファイルを、それ以外はサイズ（とスコア）を確認します。検証に失敗した結果は保存されず、元のファイルは残ります。</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>JPEG も</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>「目標スコアで最小」は画像ごとに JPEG XL、AVIF、WebP を試し、スコアに達した最も小さい結果を残します。これをオンにすると JPEG も試します。</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>プレビュー用の一時フォルダーがありません: %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>ファイルは変換されませんでした（%1）。</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>表示用に画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>ロスレス</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>品質 %1</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation>（バッチではスキップされます: 削減は %1 % のみ）</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>画像を等倍（ドラッグで移動）またはウィンドウに合わせて表示します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>プレビュー - %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>%1 を変換中…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>プレビューに失敗しました。</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>変換前: %1   変換後: %2（%3%4 %）   スコア: %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>変換の一時ファイルを書き込み、読み込み、または削除できませんでした。出力フォルダーに空き容量と書き込み権限があるか確認してください。</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>ファイルがありません。リストに追加した後で移動、名前変更、または削除されました。</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>この種類のファイルを読めるプログラムがインストールされていません。メッセージにあるデコーダーを入れるか、先に別の形式に変換してください。</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>この種類のファイルは選んだ形式に変換できません。別の形式を選んでください。</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>アニメーション画像は縮小できません。縮小をオフにして変換してください。</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>ファイルのページ数を読み取れませんでした。ファイルが壊れている可能性があります。</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>ファイルに複数のページがあります。変換できるのは 1 枚の画像だけです。先に 1 枚ずつに分けてください。</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>最小の縮小率でも目標のファイルサイズに収まりません。もっと大きなサイズを選んでください。</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>エンコーダーが途中で止まりました（異常終了または停止）。ファイルが壊れているか、使えるメモリーに対して大きすぎる可能性があります。</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>エンコーダーが結果を書き出しませんでした。ファイルが壊れているか、エンコーダーが読めない種類の形式である可能性が高いです。画像ビューアーで開けるか確認してください。</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>エンコーダーが空の結果を書き出しました。ファイルが壊れている可能性が高いです。画像ビューアーで開けるか確認してください。</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>エンコーダーがエラーを報告したため、出力は信頼できないものとして削除しました。ファイルが壊れている可能性があります。</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>結果は保存されましたが、元ファイルの日付や権限を写せませんでした。</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>結果は保存されましたが、元ファイルを削除できませんでした。そのフォルダーを変更する権限があるか確認してください。</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>完成前に結果が消えました。ほかのプログラムが移動または削除しました。</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>変換中にほかのプログラムがファイルを変更したため、結果を破棄してファイルを残しました。書き込みが終わってから変換し直してください。</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>メタデータのコピーが完了しなかったため、結果を破棄しました。ファイルのメタデータが壊れている可能性があります。別のメタデータ設定を選んでください。</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>選んだ形式に拡張子がありません。プログラムの不具合です。報告してください。</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>ファイルをデコードできませんでした。壊れている、空である、またはデコーダーが読めない種類の形式です。画像ビューアーで開けるか確認してください。</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>出力フォルダーを作成できませんでした。親フォルダーへの書き込み権限があるか確認してください。</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>ファイルのサイズを読み取れませんでした。ディスクが接続されたままか確認してください。</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>ディスクがいっぱいです。空きを作るか別の出力フォルダーを選び、変換し直してください。</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>この設定で変換できるのは JPEG XL ファイルだけです。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>この JPEG XL ファイルには JPEG を復元するデータがありません。JPEG からロスレスで作られたものではありません。代わりに PNG にデコードしてください。</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>この設定で変換できるのは JPEG ファイルだけです。ファイルはそのままです。</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>この画像は、コンピューターのメモリーを守るためにプログラムが扱う上限を超える画素数を示しています。壊れたファイルや悪意のあるファイルはこうしたサイズを示すことがあります。</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>ファイルを読み込めませんでした。読み取り権限があり、ディスクが接続されたままか確認してください。</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>出力フォルダーに書き込めません。書き込み権限を確認するか、別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>ファイルが画素数から考えられるよりはるかに大きく、壊れたファイルか悪意のあるファイルの疑いがあるため、デコードしませんでした。</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>ファイルに画像がありません。空であるか、画像データが始まる前に途切れています（ダウンロードやコピーの中断）。壊れていないコピーを探してください。</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>「最小のロスレス」で試す形式がありません。1 つ以上選んでください。</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>ファイルが画像データの途中で終わっています。途中で切れた（ダウンロードやコピーの中断）か、壊れています。欠けた部分は結果で灰色になります。元の画像と見比べてください。</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>このバッチのほかのファイルと結果の名前が同じため、別の名前で保存しました。</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP は 1 チャンネル 8 ビットのため、この画像の高い精度は失われました。保つには JPEG XL、AVIF、PNG を選んでください。</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>最高の設定でも目標スコアに届かなかったため、最高の設定を使いました。</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>目標スコアは縮小と併用できないため、品質設定を使いました。</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>以前の実行で記録した結果がないか変わっていたため、変換し直しました。</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>ファイルは既に監視の出力形式なので、監視はそのままにしました。</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>結果の名前がほかの画像の結果と同じため、別の名前で保存しました。</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>スコアを付けるための元ファイルとの比較ができませんでした。ファイルが壊れているか特殊な可能性があります。固定の品質を試してください。</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>この変換に必要なプログラムがないか動作しません。メッセージにあるパッケージをインストールしてください。</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>システムがファイルの処理を拒否しました。どのファイルか、理由はメッセージにあります。</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>プログラムが想定していない問題が起きました。メッセージを添えて報告してください。</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>この JPEG は、カメラやプログラムが書き出すよりはるかに多くのパスに分割されており、デコードに数分かかります。破損したファイルや悪意のあるファイルはこのように作られています。デコードしませんでした。</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>このファイルは、そのバイト数では到底収まらない画素数を宣言しています。実際の画像がここまで圧縮されることはありません。破損したファイルや悪意のあるファイルはこのように作られています。デコードしませんでした。</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>画像が小さすぎて評価できないため、品質設定を使いました。</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>変換プログラムがファイルの問題を報告しましたが、処理は完了しました。結果はおそらく問題ありません。メッセージに見つかった内容が書かれています。</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score は 1 枚の画像を評価しますが、アニメーションには多数の画像があります。アニメーションは Target Score をオフにして変換してください。</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>結果には元の画像とまったく同じピクセルが含まれているはずですが、そうなっていません。削除前に検証したため、元のファイルは残し、結果は保存しませんでした。</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>結果から元の JPEG ファイルがそのまま復元されるはずですが、そうなっていません。削除前に検証したため、元のファイルは残し、結果は保存しませんでした。</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>結果を画像として開けませんでした。破損しています。削除前に検証したため、元のファイルは残し、結果は保存しませんでした。</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>結果のサイズが本来のサイズと違います。削除前に検証したため、元のファイルは残し、結果は保存しませんでした。</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>結果が、作成時に目標とした品質に達していません。削除前に検証したため、元のファイルは残し、結果は保存しませんでした。</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>結果と比較するために元のファイルを読み込めなかったため、何も削除していません。</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>結果は作成後に移動または削除されました。バックアップから復元するか、元のファイルをもう一度変換してください。</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>結果のバイトが作成後に変わっています。ディスクまたはプログラムが破損させました。バックアップから復元するか、元のファイルをもう一度変換してください。</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>元のファイルが変換後に変更されました（編集または破損）。そのため結果はもう元のファイルを表していません。意図した変更であれば、もう一度変換してください。</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>結果は作成・確認されましたが、出力フォルダーがその名前を受け付けませんでした。ディスクが接続されたままか、書き込みが許可されているかを確認してください。元ファイルは残してあります。</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP はこれほど幅や高さのある画像を保存できません。JPEG XL か AVIF を選ぶか、画像を縮小してください。</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>アニメーションのフレームが、データに収まるよりはるかに多くのピクセルを宣言しています。デコードすると小さなファイルから何ギガバイトも埋まります。破損したファイルや悪意のあるファイルはこのように作られています。デコードしませんでした。</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>この画像の変換には、このコンピューターまたはコンテナーがプログラムに与えるより多くのメモリが必要です。ほかのプログラムを閉じるか、コンテナーのメモリを増やすか、先に画像を縮小してください。</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>ツールが割り当てられたメモリを使い切って停止しました。何も書き込まれていません。同時に変換する画像を減らすか、プログラムにより多くのメモリを与えてください。</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>別のプログラム（ビューアー、ウイルス スキャン、同期やサムネイルのサービス）がファイルを開いたままにしており、待っている間も使用中のままでした。失われたものはありません。元のファイルはそのままです。もう一方のプログラムを閉じて、もう一度変換してください。</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>結果は自身の元ファイルと同じ名前になるところでした。「置き換え」は「元ファイルを削除」がオンでない限り元ファイルを置き換えないため、結果は次の空いている名前で保存されました。</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>画像はその場で変換されました。「置き換え」と「元ファイルを削除」がオンのため、結果を確認してから元ファイルの名前にしました。</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>結果のピクセルは正しいものの元ファイルのカラープロファイルがないため、違う色で表示されます。プロファイルを残すメタデータの設定か、別の形式を選んでください。</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>結果は作成後に変更されています（編集、置き換え、または破損）。サイズが記録と一致しません。元ファイルがあれば、もう一度変換してください。</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>ダークテーマ</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>元ファイルを削除</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>エラー画面を表示しない</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>入力 - 並べ替えない</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL - 処理量 10 を有効化</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI - プログレッシブを使わない</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>縮小 - リサンプル方法を選ぶ</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>品質スライダー - 1 ずつ動かす</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL - JPEG を自動で再圧縮</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>変換完了時に音を鳴らす</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>JPEG エンコーダー</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>エンコーダーの追加パラメーター</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>台帳 - 変換済みのファイルを飛ばす</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>各ファイルの結果を SQLite ファイルに記録します。同じ設定で変換済みのファイルと、そこに記録された結果は、「名前の重複」の選択にかかわらず、以後のバッチやフォルダー監視から除外されます。台帳はローカルディスクに置いてください。</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>台帳ファイル</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>台帳ファイル</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>起動時に無効化</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>変換前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変換後</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>残り時間を計算中…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>まもなく完了…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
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
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>同時に変換する画像の数。多いほど速く、少ないほどほかの作業に余裕が残ります。</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>結果の名前が既にある場合: 「名前を変更」は (1)、(2)… を付け、「置き換え」は上書きし、「スキップ」はそのままにします。</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>バッチ終了時にファイルリストを空にします。</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>結果が確実に保存された元ファイルを削除します。新しいファイルだけが必要なときに使います。</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>「ゴミ箱へ」はゴミ箱から元に戻せますが、「完全に削除」は戻せません。</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>各結果を元の画像と同じ場所に置きます。</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>結果を指定した 1 つのフォルダーに置きます。</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>結果を置くフォルダー（なければ作成します）。</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>出力フォルダーを選びます。</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>結果を 1 か所に並べる代わりに、追加したフォルダーのサブフォルダー構成を出力フォルダー内に再現します。</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>結果の形式。JPEG XL と AVIF が最も小さく、JPEG と PNG はどこでも開けます。</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>エンコーダーの処理量。高いほどファイルは小さくなり、時間がかかります。品質は変わりません。</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>2 つの処理量を試し、小さい方を残します。遅くなります。1 バイトでも削りたい保存用に。</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>見た目の品質。高いほどきれいでファイルが大きくなります。多くの写真には 70–90 が適しています。</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>すべての画素をそのまま保ちます。スクリーンショット、イラスト、原本向け。写真はかなり大きくなります。</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>はるかに長い時間をかけて、ロスレスのファイルを少し小さくします。</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>非可逆画像向けの JPEG XL モジュラーモード。写真よりイラストや単色の多い画像に向くことがあります。</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>ロスレス PNG も試し、最も小さい結果を残します。</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>ロスレス WebP も試し、最も小さい結果を残します。</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>ロスレス JPEG XL も試し、最も小さい結果を残します。</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>色情報の細かさ。4:4:4 は色の境界をくっきり保ち、4:2:0 は小さくなります。</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>JPEG XL ファイルに復元できる JPEG がない場合、失敗せず PNG にデコードします。</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>大きな画像を変換前に縮小します。小さな画像は拡大しません。</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>新しいサイズの決め方: 割合、収める枠、長辺または短辺、ファイルサイズ。</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>元の画像に対する新しいサイズの割合。</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>画像の最大幅。縦横比は保たれます。</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>画像の最大高さ。縦横比は保たれます。</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>結果の最大サイズ。収まるまで画像を縮小します。</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>長辺の最大の長さ。</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>短辺の最大の長さ。</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>縮小に使うフィルター。「既定」は写真向けで、ほかはイラストやドット絵に向くことがあります。</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>各結果に元ファイルの日付と時刻を付け、写真アプリで以前と同じ順に並ぶようにします。</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>カメラ情報、位置情報、カラープロファイルの扱い: エンコーダーの既定、または ExifTool によるコピーや削除。「すべて削除」はカラープロファイルも削除します。</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>ダークテーマとライトテーマを切り替えます。</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>起動のたびに「縮小」をオフにし、うっかり画像を縮小しないようにします。</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>起動のたびに「元ファイルを削除」をオフにし、うっかり元ファイルを削除しないようにします。</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>バッチ後にエラー表を自動で開きません。概要にはエラーの数が表示されます。</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>ファイルリストを追加した順に保ちます。変換もこの順に行われます。</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>JPEG XL の処理量 10 を使えるようにします。非常に遅く、最後の数バイトを削るためのものです。</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>ぼやけた状態から鮮明になる代わりに、上から順に表示される JPEG を書き出します。古い機器で必要なことがあります。</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>「加工」タブにリサンプルフィルターの選択を表示します。</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>品質スライダーを 1 ずつ動かします。</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>品質設定にかかわらず、JPEG を JPEG XL にロスレス変換します（約 20 % 小さく、元に戻せます）。</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>長いバッチを放置するときのために、バッチ終了時に音を鳴らします。</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>終了音の音量。</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>JPEG エンコーダー: JPEGLI は同じ品質でより小さく、libjpeg は従来のものです。</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>下のエンコーダーに追加の引数を渡します。上級者向け: 誤った引数は変換失敗の原因になります。</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>cjxl（JPEG XL）への追加引数（空白区切り）。</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>avifenc（AVIF）への追加引数（空白区切り）。</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>cjpegli（JPEG）への追加引数（空白区切り）。</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>ImageMagick（WebP、libjpeg による JPEG）への追加引数（空白区切り）。</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>新しいバージョンがあります（%1）。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>このバージョンは最新です。</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>JSON に &apos;latest_version&apos; キーがありません</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>詳しく見る</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateRunner</name>
    <message>
        <source>Version file not found.</source>
        <translation>バージョンファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>サーバー内部エラー。</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>エラー、ステータスコード: %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>JSON を解析できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>監視したファイル</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>監視したファイル</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>エラーを表示</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS は「%1」です。「bundled」または「system」を指定できます。</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>システムのツール</translation>
    </message>
</context>
</TS>
