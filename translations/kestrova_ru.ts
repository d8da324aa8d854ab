<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;лицензия&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;сторонние компоненты&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Поддержать</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n файл): %2</numerusform>
            <numerusform>%1 (%n файла): %2</numerusform>
            <numerusform>%1 (%n файлов): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>и ещё %n вид проблем; см. «Показать ошибки».</numerusform>
            <numerusform>и ещё %n вида проблем; см. «Показать ошибки».</numerusform>
            <numerusform>и ещё %n видов проблем; см. «Показать ошибки».</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 m %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Показать ошибки</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>Сохранено в:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Проблемы:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n преобразован</numerusform>
            <numerusform>%n преобразовано</numerusform>
            <numerusform>%n преобразовано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n с предупреждением)</numerusform>
            <numerusform> (%n с предупреждениями)</numerusform>
            <numerusform> (%n с предупреждениями)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n пропущен (результат уже есть)</numerusform>
            <numerusform>%n пропущено (результат уже есть)</numerusform>
            <numerusform>%n пропущено (результат уже есть)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n оставлен как был (слишком мала экономия)</numerusform>
            <numerusform>%n оставлено как были (слишком мала экономия)</numerusform>
            <numerusform>%n оставлено как были (слишком мала экономия)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n отменён</numerusform>
            <numerusform>%n отменено</numerusform>
            <numerusform>%n отменено</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>Файл преобразован.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>Файл преобразован.</numerusform>
            <numerusform>Все %n файла преобразованы.</numerusform>
            <numerusform>Все %n файлов преобразованы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>Преобразован %n файл из %1.</numerusform>
            <numerusform>Преобразовано %n файла из %1.</numerusform>
            <numerusform>Преобразовано %n файлов из %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>ничего не преобразовано</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>новых файлов нет</translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n папка в %1</numerusform>
            <numerusform>%n папки в %1</numerusform>
            <numerusform>%n папок в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>Показать ошибки (%1)</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
Файлы: %2
Размер: %3
Время: %4
Сохранено в: %5</translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>Отчёт записывается…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Открыть отчёт</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>Страница для браузера: итоги, экономия по каждому файлу, файлы с наименьшей экономией или самой низкой оценкой с изображениями до и после, и все ошибки.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>Пересжатие JPEG без потерь</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>Восстановление JPEG</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>Наименьший без потерь</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>Кодер - Удалить</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>Кодер - Сохранить</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool - Удалить</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool - Сохранить</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool - Удалить всё</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>Короткая сторона</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>Длинная сторона</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>В корзину</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>Безвозвратно</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>Наименьший при целевой оценке</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>Возникли ошибки</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>Сохранить ошибки</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Пустой список</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>Список ошибок пуст, сохранять нечего.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>Не удалось сохранить файл</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation>Преобразован</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущен</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменён</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>экономит лишь %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>Результат экономил меньше, чем требует «Оставлять при экономии от»; он отброшен, а файл оставлен как был.</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>Преобразован, с предупреждением (%1)</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>Преобразован, с предупреждениями (%1)</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, оценка %2</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>Расш.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Files to convert</source>
        <translation>Файлы для преобразования</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>Перетащите сюда изображения или папки</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>Преобразует выбранный файл с текущими настройками в отдельную папку и показывает рядом с оригиналом (Пробел).</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Добавление файлов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Папка не найдена.</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Следить за папкой</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>Преобразует каждое изображение, появившееся в папке, с текущими настройками, пока вы не остановите слежение</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Остановить слежение</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>Отслеженные файлы</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>Каждый файл, взятый слежением, с тем, что с ним стало и почему.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>Добавить изображения из папки</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Следить за папкой</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>Добавление файлов… в списке: %L1</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>Файлов: %L1, %2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>Файлов: %L1, %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>Идёт преобразование</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>Идёт преобразование изображений. Остановить его и закрыть?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Остановить и закрыть</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Преобразование…</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1: попытка %2, оценка %3</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>Остановка после текущих файлов…</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>Не удалось записать журнал: %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Системные инструменты</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>Файлы ещё добавляются</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>Список файлов ещё заполняется. Запустите преобразование, когда он будет готов, или отмените добавление на вкладке «Ввод».</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>Идёт слежение за папкой</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>Идёт слежение за папкой. Остановите его на вкладке «Ввод», чтобы преобразовать список.</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>Проверка журнала…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>Не удалось использовать журнал: %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>Нечего преобразовывать</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>По журналу все файлы с этими настройками уже обработаны (ранее преобразовано: %1, ранее с ошибкой: %2, результатов прошлых пакетов: %3).</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>Запуск преобразования…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Папка не найдена.</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>Слежение остановлено; завершаются текущие файлы…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>Слежение за %1: преобразовано %2</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, с ошибкой: %1</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, пропущено: %1</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation> (преобразуется: %1)</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Слежение за %1 остановлено.</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>Преобразовано изображений: %1 из %2</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Пакет Kestrova</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Открыть отчёт</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Не удалось записать отчёт в %1: %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Макс. ширина</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Макс. высота</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Макс. размер</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>Передискретизация</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>Сохранить дату &amp;&amp; время</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Уменьшение</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Разное</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>Пустой список</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>Список файлов пуст.
Перетащите изображения (или папки) в программу, чтобы добавить их.</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>Нет папки вывода</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>Выбрано «Своя», но папка не указана.
Введите папку (или выберите её кнопкой с 3 точками) либо выберите «Папка источника».</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Ошибка доступа</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>Убедитесь, что путь вывода доступен
и у вас есть право записи в него.</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>Конфликт пути</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>Относительный путь нельзя сочетать с «Структура папок».
Введите абсолютный путь (или выберите его кнопкой с 3 точками).</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>Ошибка формата</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>Выберите хотя бы один формат.</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>Уменьшение выключено</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>Уменьшение выключено,
потому что оно недоступно для «Наименьший без потерь».</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>Нужна целевая оценка</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>«Наименьший при целевой оценке» оставляет наименьший результат, достигающий оценки.
Включите «Цель оценки» и выберите оценку.</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>Уменьшение выключено,
поскольку оно недоступно для «Наименьший при целевой оценке»</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Выбрать папку вывода</translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Удалить оригинал</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Папка источника</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Своя</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>Своя папка вывода</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>Структура папок</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Усилие</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Умный</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Без потерь</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Макс. сжатие</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>Режим с потерями</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>Модульный</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>Цветность</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>Запасной PNG</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>Цель оценки</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>Вместо одного качества для всех изображений находит для каждого настройку, результат которой получает не меньше этой оценки (SSIMULACRA2: 90 очень высокое, 80 высокое, 70 среднее) при наименьшем размере. JPEG XL, AVIF, WebP и JPEG. Каждое изображение кодируется несколько раз.</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>Цель оценки</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>Готовые целевые оценки</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 среднее, 80 высокое, 90 очень высокое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Очень высокое</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>Оставлять при экономии от</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>Результат, экономящий меньше этой доли размера источника, не записывается; источник остаётся (и при «Удалить оригинал»), а файл считается пропущенным.</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>Наименьшая экономия в процентах</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Сохранить в</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Дубликаты</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>После преобразования</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>Как удалять</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>Проверять перед удалением</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>Перед удалением исходного файла результат открывается и сверяется с ним: каждый пиксель результата без потерь, восстановленный файл пересжатого JPEG, размер (и оценка) любого другого. Результат, не прошедший проверку, не сохраняется, а исходный файл остаётся.</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>Также JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>«Наименьший при целевой оценке» пробует для каждого изображения JPEG XL, AVIF и WebP и оставляет наименьший результат, достигающий оценки; с этим — также JPEG.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>Нет временной папки для предпросмотра: %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>Файл не преобразован (%1).</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>Не удалось прочитать изображения для показа.</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>без потерь</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>к %1</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation> (пакет пропустил бы его: экономия лишь %1 %)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>Показывает изображения пиксель в пиксель (перетаскивайте, чтобы сдвинуть) или по размеру окна.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По окну</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Предпросмотр - %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>Преобразование %1…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>Предпросмотр не удался.</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>До: %1   После: %2 (%3%4 %)   Оценка: %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>Не удалось записать, прочитать или удалить временный файл преобразования. Проверьте, что в папке вывода есть свободное место и у вас есть право записи.</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>Файла больше нет: его переместили, переименовали или удалили после добавления в список.</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>Ни одна установленная программа не читает этот тип файлов. Установите декодер, названный в сообщении, или сначала преобразуйте файл в другой формат.</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>Этот тип файлов нельзя преобразовать в выбранный формат. Выберите для него другой формат.</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>Анимированные изображения нельзя уменьшать. Преобразуйте этот файл с выключенным уменьшением.</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>Не удалось прочитать число страниц в файле: вероятно, файл повреждён.</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>В файле несколько страниц; преобразовать можно только одиночные изображения. Сначала разделите его на отдельные изображения.</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>Изображение нельзя уменьшить до заданного размера файла даже в наименьшем масштабе. Выберите размер побольше.</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>Кодер остановился, не закончив: он аварийно завершился или был остановлен. Возможно, файл повреждён или слишком велик для доступной памяти.</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Кодер не записал результат: скорее всего, файл повреждён или записан в разновидности формата, которую кодер не читает. Проверьте, открывается ли он в просмотрщике изображений.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>Кодер записал пустой результат: скорее всего, файл повреждён. Проверьте, открывается ли он в просмотрщике изображений.</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>Кодер сообщил об ошибке, поэтому его вывод признан ненадёжным и удалён. Вероятно, файл повреждён.</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>Результат сохранён, но перенести на него дату или права оригинала не удалось.</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>Результат сохранён, но удалить оригинал не удалось. Проверьте, можете ли вы изменять его папку.</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>Результат исчез до завершения: другая программа переместила или удалила его.</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>Другая программа изменила файл во время преобразования, поэтому результат отброшен, а файл сохранён. Преобразуйте его снова, когда запись в него закончится.</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>Копирование метаданных не завершилось, поэтому результат отброшен. Возможно, метаданные файла повреждены: выберите другой вариант для метаданных.</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>У выбранного формата нет расширения файла. Это ошибка программы: пожалуйста, сообщите о ней.</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Не удалось декодировать файл: он повреждён, пуст или записан в разновидности формата, которую декодер не читает. Проверьте, открывается ли он в просмотрщике изображений.</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>Не удалось создать папку вывода. Проверьте, есть ли у вас право записи в родительскую папку.</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>Не удалось прочитать размер файла. Проверьте, подключён ли ещё его диск.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>Диск заполнен. Освободите место или выберите другую папку вывода и преобразуйте снова.</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>Этот вариант преобразует только файлы JPEG XL; файл оставлен как есть.</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>В этом файле JPEG XL нет данных для восстановления JPEG: он не был получен из JPEG без потерь. Декодируйте его в PNG.</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>Этот вариант преобразует только файлы JPEG; файл оставлен как есть.</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>Изображение заявляет больше пикселей, чем программа декодирует, чтобы уберечь память компьютера. Такой размер может заявлять повреждённый или вредоносный файл.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Не удалось прочитать файл. Проверьте, есть ли у вас право чтения и подключён ли ещё его диск.</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>В папку вывода ничего нельзя записать. Проверьте право записи или выберите другую папку.</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>Файл намного больше, чем объясняют его пиксели, — признак повреждённого или вредоносного файла; он не декодировался.</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>В файле нет изображения: он пуст или обрывается до начала данных изображения (прерванная загрузка или копирование). Найдите целую копию.</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>Для «Наименьший без потерь» не выбрано ни одного формата. Выберите хотя бы один.</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>Файл обрывается раньше данных изображения: он обрезан (прерванная загрузка или копирование) или повреждён. Недостающая часть в результате серая: сравните его с оригиналом.</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>У другого файла этого пакета то же имя результата, поэтому этот результат сохранён под другим именем.</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP хранит 8 бит на канал, поэтому дополнительная точность изображения потеряна. Выберите JPEG XL, AVIF или PNG, чтобы её сохранить.</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>Целевая оценка не достигнута даже при наивысшей настройке, поэтому использована она.</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>Целевая оценка не работает вместе с уменьшением, поэтому использована настройка качества.</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>Результат, записанный прошлым запуском, отсутствовал или изменился, поэтому файл преобразован снова.</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>Файл уже в формате слежения, поэтому слежение его не тронуло.</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>Имя результата принадлежит результату другого изображения, поэтому этот результат сохранён под другим именем.</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>Не удалось сравнить результат с источником для оценки. Возможно, файл повреждён или необычен: попробуйте фиксированное качество.</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>Нужная для преобразования программа отсутствует или не работает. Установите пакет, названный в сообщении.</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>Система отказалась работать с файлом; в сообщении сказано, с каким и почему.</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>Произошла непредвиденная ошибка. Пожалуйста, сообщите о ней вместе с текстом сообщения.</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>JPEG разбит на гораздо большее число проходов, чем записывает любая камера или программа, и его декодирование заняло бы минуты. Так устроен повреждённый или вредоносный файл; он не декодировался.</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Файл заявляет гораздо больше пикселей, чем могут вместить его байты: ни одно настоящее изображение так не сжимается. Так устроен повреждённый или вредоносный файл; он не декодировался.</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>Изображение слишком мало для оценки, поэтому использована настройка качества.</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>Программа конвертации сообщила о проблеме с файлом, но завершила работу. Результат, скорее всего, в порядке; в сообщении сказано, что она нашла.</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score оценивает одно изображение, а в анимации их много. Конвертируйте анимации с выключенным Target Score.</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Результат должен содержать в точности пиксели оригинала, но это не так. Проверено перед удалением: оригинал сохранён, результат не записан.</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Из результата должен в точности восстанавливаться исходный файл JPEG, но это не так. Проверено перед удалением: оригинал сохранён, результат не записан.</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Результат не удалось открыть как изображение: он повреждён. Проверено перед удалением: оригинал сохранён, результат не записан.</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Размер результата не тот, каким должен быть. Проверено перед удалением: оригинал сохранён, результат не записан.</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Результат больше не достигает качества, для которого был создан. Проверено перед удалением: оригинал сохранён, результат не записан.</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>Не удалось прочитать оригинал, чтобы сравнить с ним результат, поэтому ничего не удалено.</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>Результат был перемещён или удалён после создания. Восстановите его из резервной копии или преобразуйте оригинал заново.</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>Байты результата изменились после создания: его повредил диск или программа. Восстановите его из резервной копии или преобразуйте оригинал заново.</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>Оригинал был изменён после преобразования (отредактирован или повреждён), поэтому результат больше ему не соответствует. Преобразуйте его заново, если изменение было намеренным.</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>Результат создан и проверен, но папка вывода не приняла его имя. Проверьте, что диск всё ещё подключён и вы можете в неё записывать; оригинал сохранён.</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP не может хранить такое широкое или высокое изображение. Выберите JPEG XL или AVIF либо уменьшите изображение.</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Кадры анимации объявляют гораздо больше пикселей, чем могут вместить их данные, поэтому декодирование заполнило бы гигабайты из маленького файла. Так устроен повреждённый или враждебный файл; он не декодировался.</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>Для преобразования этого изображения нужно больше памяти, чем этот компьютер или контейнер выделяет программе. Закройте другие программы, дайте контейнеру больше памяти или сначала уменьшите изображение.</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>Инструменту не хватило выделенной памяти, и он остановился; ничего не записано. Преобразуйте изображение вместе с меньшим числом других или дайте программе больше памяти.</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>Другая программа держала файл открытым (просмотрщик, антивирусная проверка, служба синхронизации или миниатюр), и он оставался занятым, пока программа ждала. Ничего не потеряно: оригинал на своём месте. Закройте другую программу и преобразуйте снова.</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>Результат получил бы имя собственного оригинала. «Заменить» никогда не заменяет оригинал, если не включено «Удалить оригинал», поэтому результат сохранён под следующим свободным именем.</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>Изображение преобразовано на месте: при включённых «Заменить» и «Удалить оригинал» результат был проверен, а затем получил имя оригинала.</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>У результата верные пиксели, но нет цветового профиля оригинала, поэтому он показывал бы другие цвета. Выберите вариант метаданных, сохраняющий профиль, или другой формат.</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>Результат изменён после создания (отредактирован, заменён или повреждён): его размер не совпадает с записанным. Преобразуйте оригинал заново, если он у вас ещё есть.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Уменьшение</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Удалить оригинал</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>Без окон ошибок</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>Ввод - Без сортировки</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL - Разрешить усилие 10</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI - Без прогрессивной развёртки</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>Уменьшение - Своя передискретизация</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>Ползунок качества - Шаг 1</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL - Автоматическое пересжатие JPEG</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>Звук по окончании преобразования</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>Кодер JPEG</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>Дополнительные параметры кодеров</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>Журнал - Пропускать готовые</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>Запоминает итог каждого файла в файле SQLite. Файл, уже преобразованный с теми же настройками, и каждый записанный там результат не попадают в последующие пакеты и слежения, какой бы ни был выбор для дубликатов. Храните журнал на локальном диске.</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;Все файлы (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>Выключать при запуске</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>Расчёт оставшегося времени…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>Почти готово…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 дн</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>Сколько изображений преобразуется одновременно. Больше — быстрее; меньше — компьютер свободнее для другой работы.</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>Если имя результата занято: «Переименовать» добавляет (1), (2)…; «Заменить» перезаписывает; «Пропустить» оставляет файл как есть.</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>Очищает список файлов по окончании пакета.</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>Удаляет каждый источник, как только его результат надёжно сохранён. Используйте, если нужны только новые файлы.</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>«В корзину» можно отменить из корзины; «Безвозвратно» — нельзя.</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>Кладёт каждый результат рядом с исходным изображением.</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>Кладёт результаты в одну выбранную вами папку.</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>Папка для результатов (создаётся, если её нет).</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>Выбирает папку вывода.</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>Воссоздаёт подпапки добавленных папок в папке вывода, а не складывает все результаты рядом.</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>Формат результатов. JPEG XL и AVIF самые компактные; JPEG и PNG открываются везде.</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>Насколько усердно работает кодер: больше — файлы меньше, но дольше. Качество не меняется.</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>Пробует два усилия и оставляет меньший результат. Медленнее; для архивов, где важен каждый байт.</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>Визуальное качество: выше — лучше выглядит и больше файл. 70–90 подходит для большинства фото.</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>Сохраняет каждый пиксель в точности. Для снимков экрана, рисунков и мастер-копий; фото становятся намного больше.</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>Тратит гораздо больше времени ради чуть меньших файлов без потерь.</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>Модульный режим JPEG XL для изображений с потерями: может лучше подходить для рисунков и сплошных цветов, чем для фото.</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>Добавляет PNG без потерь к пробуемым форматам; остаётся наименьший результат.</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>Добавляет WebP без потерь к пробуемым форматам; остаётся наименьший результат.</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>Добавляет JPEG XL без потерь к пробуемым форматам; остаётся наименьший результат.</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>Насколько подробно хранится цвет. 4:4:4 сохраняет чёткие цветные края; 4:2:0 занимает меньше.</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>Если в файле JPEG XL нет JPEG для восстановления, декодирует его в PNG вместо ошибки.</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>Уменьшает большие изображения перед преобразованием. Меньшие изображения никогда не увеличиваются.</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>Как выбирается новый размер: процент, рамка, длинная или короткая сторона либо размер файла.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>Новый размер в процентах от исходного.</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>Наибольшая ширина изображения; пропорции сохраняются.</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>Наибольшая высота изображения; пропорции сохраняются.</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>Наибольший размер результата; изображение уменьшается, пока не уложится.</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>Наибольшая длина длинной стороны.</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>Наибольшая длина короткой стороны.</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>Фильтр для уменьшения изображений. «По умолчанию» подходит для фото; другие — для рисунков или пиксель-арта.</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>Даёт каждому результату дату и время исходного файла, чтобы фотоприложения сортировали его как прежде.</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>Что происходит с данными камеры, местом съёмки и цветовым профилем: как решит кодер, либо ExifTool копирует или удаляет их. «Удалить всё» удаляет и цветовой профиль.</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>Переключает тёмную и светлую тему.</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>Выключает «Уменьшить» при каждом запуске программы, чтобы ни один пакет случайно не уменьшил изображения.</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>Выключает «Удалить оригинал» при каждом запуске программы, чтобы ни один пакет случайно не удалил источники.</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>Не открывает таблицу ошибок сама после пакета; сводка всё равно считает ошибки.</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>Держит список в порядке добавления файлов — в этом же порядке они и преобразуются.</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>Разрешает усилие 10 в JPEG XL: очень медленно, ради последних байтов.</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>Записывает JPEG, которые загружаются сверху вниз, а не от размытого к чёткому; это нужно некоторым старым устройствам.</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>Показывает выбор фильтра передискретизации на вкладке «Изменение».</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>Ползунок качества двигается по одному шагу.</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>Преобразует исходные JPEG в JPEG XL без потерь (примерно на 20 % меньше и обратимо) при любой настройке качества.</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>Воспроизводит звук по окончании пакета — для долгих пакетов, оставленных работать.</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>Громкость финального звука.</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>Кодер JPEG: JPEGLI даёт файлы меньше при том же качестве; libjpeg — классический.</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>Передаёт дополнительные аргументы кодерам ниже. Для специалистов: неверные аргументы приводят к ошибкам преобразования.</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>Дополнительные аргументы для cjxl (JPEG XL) через пробел.</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>Дополнительные аргументы для avifenc (AVIF) через пробел.</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>Дополнительные аргументы для cjpegli (JPEG) через пробел.</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>Дополнительные аргументы для ImageMagick (WebP, JPEG с libjpeg) через пробел.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>Доступна новая версия (%1).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>Установлена последняя версия.</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>В JSON нет ключа &apos;latest_version&apos;</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>UpdateRunner</name>
    <message>
        <source>Version file not found.</source>
        <translation>Файл версии не найден.</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>Внутренняя ошибка сервера.</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>Ошибка, код состояния: %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>Не удалось разобрать JSON.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>Не удалось подключиться к серверу.</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>Отслеженные файлы</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>Отслеженные файлы</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Показать ошибки</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS равно «%1»; допустимо «bundled» или «system».</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Системные инструменты</translation>
    </message>
</context>
</TS>
