<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutTab</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;license&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;3rd party&lt;/a&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;line-height: 120%;&quot;&gt;&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;licencja&lt;/a&gt; / &lt;a href=&quot;%3&quot;&gt;strony trzecie&lt;/a&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>Zgłoś błąd</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Wesprzyj</translation>
    </message>
</context>
<context>
    <name>BatchSummary</name>
    <message numerus="yes">
        <source>%1 (%n file(s)): %2</source>
        <translation>
            <numerusform>%1 (%n plik): %2</numerusform>
            <numerusform>%1 (%n pliki): %2</numerusform>
            <numerusform>%1 (%n plików): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more kind(s) of problem; see Show Exceptions.</source>
        <translation>
            <numerusform>i jeszcze %n rodzaj problemu; zobacz „Pokaż błędy”.</numerusform>
            <numerusform>i jeszcze %n rodzaje problemów; zobacz „Pokaż błędy”.</numerusform>
            <numerusform>i jeszcze %n rodzajów problemów; zobacz „Pokaż błędy”.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 m %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Pokaż błędy</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Konwersja zakończona</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Pliki:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Saved in:</source>
        <translation>Zapisano w:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problemy:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n converted</source>
        <translation>
            <numerusform>%n przekonwertowany</numerusform>
            <numerusform>%n przekonwertowane</numerusform>
            <numerusform>%n przekonwertowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n with warnings)</source>
        <translation>
            <numerusform> (%n z ostrzeżeniem)</numerusform>
            <numerusform> (%n z ostrzeżeniami)</numerusform>
            <numerusform> (%n z ostrzeżeniami)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudany</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (result already there)</source>
        <translation>
            <numerusform>%n pominięty (wynik już istniał)</numerusform>
            <numerusform>%n pominięte (wynik już istniał)</numerusform>
            <numerusform>%n pominiętych (wynik już istniał)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept as they were (saved too little)</source>
        <translation>
            <numerusform>%n pozostawiony bez zmian (za mała oszczędność)</numerusform>
            <numerusform>%n pozostawione bez zmian (za mała oszczędność)</numerusform>
            <numerusform>%n pozostawionych bez zmian (za mała oszczędność)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n canceled</source>
        <translation>
            <numerusform>%n anulowany</numerusform>
            <numerusform>%n anulowane</numerusform>
            <numerusform>%n anulowanych</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was converted.</source>
        <translation>Plik został przekonwertowany.</translation>
    </message>
    <message numerus="yes">
        <source>All %n files were converted.</source>
        <translation>
            <numerusform>Plik został przekonwertowany.</numerusform>
            <numerusform>Wszystkie %n pliki zostały przekonwertowane.</numerusform>
            <numerusform>Wszystkie %n plików zostało przekonwertowanych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files were converted.</source>
        <translation>
            <numerusform>Przekonwertowano %n z %1 plików.</numerusform>
            <numerusform>Przekonwertowano %n z %1 plików.</numerusform>
            <numerusform>Przekonwertowano %n z %1 plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing converted</source>
        <translation>nic nie przekonwertowano</translation>
    </message>
    <message>
        <source>no new files</source>
        <translation>brak nowych plików</translation>
    </message>
    <message numerus="yes">
        <source>%n folders under %1</source>
        <translation>
            <numerusform>%n folder w %1</numerusform>
            <numerusform>%n foldery w %1</numerusform>
            <numerusform>%n folderów w %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Exceptions (%1)</source>
        <translation>Pokaż błędy (%1)</translation>
    </message>
    <message>
        <source>%1
Files: %2
Size: %3
Time: %4
Saved in: %5</source>
        <translation>%1
Pliki: %2
Rozmiar: %3
Czas: %4
Zapisano w: %5</translation>
    </message>
    <message>
        <source>Writing Report...</source>
        <translation>Zapisywanie raportu…</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Otwórz raport</translation>
    </message>
    <message>
        <source>A page for the web browser with the totals, the savings of every file, the files that saved least or scored lowest with pictures before and after, and every failure.</source>
        <translation>Strona dla przeglądarki z sumami, oszczędnością każdego pliku, plikami o najmniejszej oszczędności lub najniższej ocenie wraz z obrazami przed i po oraz każdym błędem.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Lossless JPEG Recompression</source>
        <translation>Bezstratna rekompresja JPEG</translation>
    </message>
    <message>
        <source>JPEG Reconstruction</source>
        <translation>Odtworzenie JPEG</translation>
    </message>
    <message>
        <source>Smallest Lossless</source>
        <translation>Najmniejszy bezstratny</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Encoder - Wipe</source>
        <translation>Koder - Usuń</translation>
    </message>
    <message>
        <source>Encoder - Preserve</source>
        <translation>Koder - Zachowaj</translation>
    </message>
    <message>
        <source>ExifTool - Wipe</source>
        <translation>ExifTool - Usuń</translation>
    </message>
    <message>
        <source>ExifTool - Preserve</source>
        <translation>ExifTool - Zachowaj</translation>
    </message>
    <message>
        <source>ExifTool - Unsafe Wipe</source>
        <translation>ExifTool - Usuń wszystko</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Shortest Side</source>
        <translation>Krótszy bok</translation>
    </message>
    <message>
        <source>Longest Side</source>
        <translation>Dłuższy bok</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>Do kosza</translation>
    </message>
    <message>
        <source>Permanently</source>
        <translation>Na stałe</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Smallest at Target Score</source>
        <translation>Najmniejszy przy docelowym wyniku</translation>
    </message>
</context>
<context>
    <name>ExceptionView</name>
    <message>
        <source>Exceptions Occured</source>
        <translation>Wystąpiły błędy</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Wyjaśnienie</translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save Exceptions</source>
        <translation>Zapisz błędy</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Empty List</source>
        <translation>Pusta lista</translation>
    </message>
    <message>
        <source>Exception list is empty, there is nothing to save.</source>
        <translation>Lista błędów jest pusta, nie ma czego zapisać.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Failed to save file</source>
        <translation>Nie udało się zapisać pliku</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted</source>
        <translation>Przekonwertowano</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>saves only %1 %</source>
        <translation>oszczędza tylko %1 %</translation>
    </message>
    <message>
        <source>The result saved less than &quot;Keep only if it saves at least&quot; asks, so it was dropped and the file kept as it was.</source>
        <translation>Wynik oszczędzał mniej, niż wymaga „Zachowaj przy oszczędności od”, więc go odrzucono, a plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Converted, with a warning (%1)</source>
        <translation>Przekonwertowano, z ostrzeżeniem (%1)</translation>
    </message>
    <message>
        <source>Converted, with warnings (%1)</source>
        <translation>Przekonwertowano, z ostrzeżeniami (%1)</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, wynik %2</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Ext.</source>
        <translation>Rozsz.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>FileView</name>
    <message>
        <source>Files to convert</source>
        <translation>Pliki do konwersji</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Drop images or folders here</source>
        <translation>Upuść tutaj obrazy lub foldery</translation>
    </message>
</context>
<context>
    <name>InputTab</name>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Converts the selected file with the current settings into a private folder and shows it beside the original (Space).</source>
        <translation>Konwertuje wybrany plik z bieżącymi ustawieniami do prywatnego folderu i pokazuje go obok oryginału (Spacja).</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Dodawanie plików</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Nie znaleziono folderu.</translation>
    </message>
    <message>
        <source>Watch Folder</source>
        <translation>Obserwuj folder</translation>
    </message>
    <message>
        <source>Converts every image that arrives in a folder, with the current settings, until you stop watching</source>
        <translation>Konwertuje każdy obraz, który pojawi się w folderze, z bieżącymi ustawieniami, aż zakończysz obserwację</translation>
    </message>
    <message>
        <source>Stop Watching</source>
        <translation>Zakończ obserwację</translation>
    </message>
    <message>
        <source>Watched Files</source>
        <translation>Obserwowane pliki</translation>
    </message>
    <message>
        <source>Each file the watch took, with what became of it and why.</source>
        <translation>Każdy plik przejęty przez obserwację, z informacją, co się z nim stało i dlaczego.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Add Images from a Folder</source>
        <translation>Dodaj obrazy z folderu</translation>
    </message>
    <message>
        <source>Watch a Folder</source>
        <translation>Obserwuj folder</translation>
    </message>
    <message>
        <source>Adding files… %L1 in the list</source>
        <translation>Dodawanie plików… %L1 na liście</translation>
    </message>
    <message>
        <source>%L1 file, %2</source>
        <translation>%L1 plik, %2</translation>
    </message>
    <message>
        <source>%L1 files, %2</source>
        <translation>Plików: %L1, %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Conversion in Progress</source>
        <translation>Trwa konwersja</translation>
    </message>
    <message>
        <source>Images are being converted. Stop the conversion and close?</source>
        <translation>Trwa konwersja obrazów. Przerwać konwersję i zamknąć?</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Przerwij i zamknij</translation>
    </message>
    <message>
        <source>Keep Converting</source>
        <translation>Kontynuuj konwersję</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Konwertowanie…</translation>
    </message>
    <message>
        <source>%1: try %2, score %3</source>
        <translation>%1: próba %2, wynik %3</translation>
    </message>
    <message>
        <source>Stopping after the current files…</source>
        <translation>Zatrzymywanie po bieżących plikach…</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Rejestr</translation>
    </message>
    <message>
        <source>Writing the ledger failed: %1</source>
        <translation>Nie udało się zapisać rejestru: %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modyfikacja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Narzędzia systemowe</translation>
    </message>
    <message>
        <source>Still Adding Files</source>
        <translation>Trwa dodawanie plików</translation>
    </message>
    <message>
        <source>The file list is still being filled. Convert when it is complete, or cancel adding on the Input tab.</source>
        <translation>Lista plików wciąż się wypełnia. Konwertuj, gdy będzie kompletna, albo anuluj dodawanie na karcie Wejście.</translation>
    </message>
    <message>
        <source>Watching a Folder</source>
        <translation>Obserwacja folderu</translation>
    </message>
    <message>
        <source>A folder is being watched. Stop watching on the Input tab to convert the list.</source>
        <translation>Folder jest obserwowany. Zakończ obserwację na karcie Wejście, aby przekonwertować listę.</translation>
    </message>
    <message>
        <source>Checking the ledger...</source>
        <translation>Sprawdzanie rejestru…</translation>
    </message>
    <message>
        <source>The ledger could not be used: %1</source>
        <translation>Nie można użyć rejestru: %1</translation>
    </message>
    <message>
        <source>Nothing to Convert</source>
        <translation>Nic do konwersji</translation>
    </message>
    <message>
        <source>The ledger lists every file as done with these settings (%1 converted before, %2 failed before, %3 results of earlier batches).</source>
        <translation>Rejestr podaje każdy plik jako gotowy przy tych ustawieniach (wcześniej przekonwertowane: %1, wcześniej nieudane: %2, wyniki wcześniejszych partii: %3).</translation>
    </message>
    <message>
        <source>Starting the conversion...</source>
        <translation>Rozpoczynanie konwersji…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The directory was not found.</source>
        <translation>Nie znaleziono folderu.</translation>
    </message>
    <message>
        <source>Stopped watching; finishing the files under way...</source>
        <translation>Obserwacja zakończona; kończenie bieżących plików…</translation>
    </message>
    <message>
        <source>Watching %1: %2 converted</source>
        <translation>Obserwacja %1: przekonwertowano %2</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, nieudane: %1</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, pominięte: %1</translation>
    </message>
    <message>
        <source> (converting %1)</source>
        <translation> (w konwersji: %1)</translation>
    </message>
    <message>
        <source>Stopped watching %1.</source>
        <translation>Zakończono obserwację %1.</translation>
    </message>
    <message>
        <source>Converted %1 out of %2 images</source>
        <translation>Przekonwertowano %1 z %2 obrazów</translation>
    </message>
    <message>
        <source>Conversion Finished</source>
        <translation>Konwersja zakończona</translation>
    </message>
    <message>
        <source>Kestrova batch</source>
        <translation>Partia Kestrova</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Otwórz raport</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Nie udało się zapisać raportu w %1: %2</translation>
    </message>
</context>
<context>
    <name>ModifyTab</name>
    <message>
        <source>Downscale</source>
        <translation>Zmniejsz</translation>
    </message>
    <message>
        <source>Scale to</source>
        <translation>Skaluj do</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Maks. szerokość</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Maks. wysokość</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Maks. rozmiar</translation>
    </message>
    <message>
        <source>Resample</source>
        <translation>Przepróbkowanie</translation>
    </message>
    <message>
        <source>Preserve Date &amp;&amp; Time</source>
        <translation>Zachowaj datę &amp;&amp; godzinę</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadane</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Zmniejszanie</translation>
    </message>
    <message>
        <source>Misc.</source>
        <translation>Różne</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Empty List</source>
        <translation>Pusta lista</translation>
    </message>
    <message>
        <source>File list is empty.
Drag and drop images (or folders) onto the program to add them.</source>
        <translation>Lista plików jest pusta.
Przeciągnij obrazy (lub foldery) na program, aby je dodać.</translation>
    </message>
    <message>
        <source>No Output Folder</source>
        <translation>Brak folderu wyjściowego</translation>
    </message>
    <message>
        <source>&quot;Custom&quot; is chosen, but no folder is given.
Enter a folder (or choose one by clicking on the button with 3 dots), or choose &quot;Source Folder&quot;.</source>
        <translation>Wybrano „Własny”, ale nie podano folderu.
Wpisz folder (lub wybierz go przyciskiem z 3 kropkami) albo wybierz „Folder źródłowy”.</translation>
    </message>
    <message>
        <source>Access Error</source>
        <translation>Błąd dostępu</translation>
    </message>
    <message>
        <source>Make sure the output path is accessible
and you have write permissions to it.</source>
        <translation>Upewnij się, że ścieżka wyjściowa jest dostępna
i masz w niej prawo zapisu.</translation>
    </message>
    <message>
        <source>Path Conflict</source>
        <translation>Konflikt ścieżki</translation>
    </message>
    <message>
        <source>A relative path cannot be combined with &quot;Keep Folder Structure&quot;.
Enter an absolute path (or choose one by clicking on the button with 3 dots).</source>
        <translation>Ścieżki względnej nie można łączyć z „Zachowaj strukturę folderów”.
Wpisz ścieżkę bezwzględną (lub wybierz ją przyciskiem z 3 kropkami).</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>Błąd formatu</translation>
    </message>
    <message>
        <source>Select at least one format.</source>
        <translation>Wybierz co najmniej jeden format.</translation>
    </message>
    <message>
        <source>Downscaling Disabled</source>
        <translation>Zmniejszanie wyłączone</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest Lossless</source>
        <translation>Zmniejszanie zostało wyłączone,
ponieważ nie jest dostępne dla „Najmniejszy bezstratny”.</translation>
    </message>
    <message>
        <source>Target Score Needed</source>
        <translation>Potrzebny docelowy wynik</translation>
    </message>
    <message>
        <source>Smallest at Target Score keeps the smallest result that reaches a score.
Turn Target Score on and choose the score.</source>
        <translation>„Najmniejszy przy docelowym wyniku” zachowuje najmniejszy wynik, który osiąga ocenę.
Włącz „Docelowy wynik” i wybierz ocenę.</translation>
    </message>
    <message>
        <source>Downscaling was set to disabled,
because it&apos;s not available for Smallest at Target Score</source>
        <translation>Zmniejszanie zostało wyłączone,
ponieważ nie jest dostępne dla „Najmniejszy przy docelowym wyniku”</translation>
    </message>
</context>
<context>
    <name>OutputTab</name>
    <message>
        <source>Choose Output Folder</source>
        <translation>Wybierz folder wyjściowy</translation>
    </message>
    <message>
        <source>Clear File List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Usuń oryginał</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Folder źródłowy</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Custom output folder</source>
        <translation>Własny folder wyjściowy</translation>
    </message>
    <message>
        <source>Keep Folder Structure</source>
        <translation>Zachowaj strukturę folderów</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Wysiłek</translation>
    </message>
    <message>
        <source>Intelligent</source>
        <translation>Inteligentny</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bezstratnie</translation>
    </message>
    <message>
        <source>Max Compression</source>
        <translation>Maks. kompresja</translation>
    </message>
    <message>
        <source>Lossy Mode</source>
        <translation>Tryb stratny</translation>
    </message>
    <message>
        <source>Modular</source>
        <translation>Modularny</translation>
    </message>
    <message>
        <source>Chroma Subsampling</source>
        <translation>Podpróbkowanie chrominancji</translation>
    </message>
    <message>
        <source>PNG Fallback</source>
        <translation>PNG zastępczo</translation>
    </message>
    <message>
        <source>Target Score</source>
        <translation>Docelowy wynik</translation>
    </message>
    <message>
        <source>Instead of one quality setting for every image, finds for each image the setting whose result scores at least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, WebP and JPEG. Each image is encoded a few times.</source>
        <translation>Zamiast jednej jakości dla wszystkich obrazów znajduje dla każdego obrazu ustawienie, którego wynik osiąga co najmniej tyle (SSIMULACRA2: 90 bardzo wysoka, 80 wysoka, 70 średnia) przy najmniejszym rozmiarze. JPEG XL, AVIF, WebP i JPEG. Każdy obraz jest kodowany kilka razy.</translation>
    </message>
    <message>
        <source>Target score</source>
        <translation>Docelowy wynik</translation>
    </message>
    <message>
        <source>Target score presets</source>
        <translation>Gotowe wartości docelowego wyniku</translation>
    </message>
    <message>
        <source>70 medium, 80 high, 90 very high</source>
        <translation>70 średnia, 80 wysoka, 90 bardzo wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Bardzo wysoka</translation>
    </message>
    <message>
        <source>Keep only if it saves at least</source>
        <translation>Zachowaj przy oszczędności od</translation>
    </message>
    <message>
        <source>A result that saves less than this share of its source&apos;s size is not written; the source stays (also with Delete Original) and the file is reported as skipped.</source>
        <translation>Wynik, który oszczędza mniej niż ta część rozmiaru źródła, nie jest zapisywany; źródło zostaje (także przy „Usuń oryginał”), a plik jest podany jako pominięty.</translation>
    </message>
    <message>
        <source>Least saving in per cent</source>
        <translation>Minimalna oszczędność w procentach</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Zapisz w</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Konwersja</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikaty</translation>
    </message>
    <message>
        <source>Threads</source>
        <translation>Wątki</translation>
    </message>
    <message>
        <source>After Conversion</source>
        <translation>Po konwersji</translation>
    </message>
    <message>
        <source>How to delete</source>
        <translation>Sposób usuwania</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Verify before deleting</source>
        <translation>Sprawdź przed usunięciem</translation>
    </message>
    <message>
        <source>Before a source is deleted, its result is opened and checked against it: every pixel of a lossless result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not saved and its source is kept.</source>
        <translation>Zanim oryginał zostanie usunięty, jego wynik jest otwierany i porównywany z nim: każdy piksel wyniku bezstratnego, odtworzony plik ponownie skompresowanego JPEG, rozmiar (i wynik oceny) każdego innego. Wynik, który nie przejdzie sprawdzenia, nie jest zapisywany, a oryginał zostaje zachowany.</translation>
    </message>
    <message>
        <source>Also JPEG</source>
        <translation>Także JPEG</translation>
    </message>
    <message>
        <source>Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps the smallest result that reaches the score; with this, JPEG too.</source>
        <translation>„Najmniejszy przy docelowym wyniku” sprawdza dla każdego obrazu JPEG XL, AVIF i WebP i zachowuje najmniejszy wynik, który osiąga ocenę; z tą opcją także JPEG.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>No temporary folder for the preview: %1</source>
        <translation>Brak folderu tymczasowego dla podglądu: %1</translation>
    </message>
    <message>
        <source>The file was not converted (%1).</source>
        <translation>Plik nie został przekonwertowany (%1).</translation>
    </message>
    <message>
        <source>The pictures could not be read for showing.</source>
        <translation>Nie udało się odczytać obrazów do wyświetlenia.</translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>bezstratnie</translation>
    </message>
    <message>
        <source>q %1</source>
        <translation>j %1</translation>
    </message>
    <message>
        <source> (the batch would skip it: saves only %1 %)</source>
        <translation> (partia by go pominęła: oszczędza tylko %1 %)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Shows the pictures pixel for pixel (drag to move them), or fitted to the window.</source>
        <translation>Pokazuje obrazy piksel w piksel (przeciągnij, aby je przesunąć) lub dopasowane do okna.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Podgląd - %1</translation>
    </message>
    <message>
        <source>Converting %1…</source>
        <translation>Konwertowanie %1…</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>The preview failed.</source>
        <translation>Podgląd się nie powiódł.</translation>
    </message>
    <message>
        <source>Before: %1   After: %2 (%3%4 %)   Score: %5   %6</source>
        <translation>Przed: %1   Po: %2 (%3%4 %)   Wynik: %5   %6</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>A temporary file of the conversion could not be written, read or removed. Check that the output folder has free space and that you may write to it.</source>
        <translation>Nie udało się zapisać, odczytać lub usunąć pliku tymczasowego konwersji. Sprawdź, czy folder wyjściowy ma wolne miejsce i czy możesz w nim zapisywać.</translation>
    </message>
    <message>
        <source>The file is no longer there: it was moved, renamed or deleted after it was added to the list.</source>
        <translation>Pliku już nie ma: został przeniesiony, przemianowany lub usunięty po dodaniu do listy.</translation>
    </message>
    <message>
        <source>No installed program can read this type of file. Install the decoder the message names, or convert the file to another format first.</source>
        <translation>Żaden zainstalowany program nie odczyta tego typu pliku. Zainstaluj dekoder wskazany w komunikacie albo najpierw przekonwertuj plik do innego formatu.</translation>
    </message>
    <message>
        <source>This type of file cannot be converted to the chosen format. Choose another format for it.</source>
        <translation>Tego typu pliku nie można przekonwertować do wybranego formatu. Wybierz dla niego inny format.</translation>
    </message>
    <message>
        <source>Animated images cannot be downscaled. Convert this file with downscaling turned off.</source>
        <translation>Obrazów animowanych nie można zmniejszać. Przekonwertuj ten plik z wyłączonym zmniejszaniem.</translation>
    </message>
    <message>
        <source>The number of pages in the file could not be read: the file is probably damaged.</source>
        <translation>Nie udało się odczytać liczby stron pliku: plik jest prawdopodobnie uszkodzony.</translation>
    </message>
    <message>
        <source>The file holds several pages; only single images can be converted. Split it into single images first.</source>
        <translation>Plik zawiera kilka stron; konwertować można tylko pojedyncze obrazy. Najpierw podziel go na pojedyncze obrazy.</translation>
    </message>
    <message>
        <source>The image cannot be made as small as the target file size, even at the smallest scale. Choose a larger target size.</source>
        <translation>Obrazu nie da się zmniejszyć do docelowego rozmiaru pliku nawet w najmniejszej skali. Wybierz większy rozmiar.</translation>
    </message>
    <message>
        <source>The encoder stopped before it finished: it crashed or was stopped. The file may be damaged, or too large for the memory available.</source>
        <translation>Koder przerwał pracę przed końcem: uległ awarii lub został zatrzymany. Plik może być uszkodzony lub za duży na dostępną pamięć.</translation>
    </message>
    <message>
        <source>The encoder wrote no result: the file is most likely damaged, or in a variant of its format the encoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Koder nie zapisał wyniku: plik jest najpewniej uszkodzony albo w odmianie formatu, której koder nie odczyta. Sprawdź, czy otwiera się w przeglądarce obrazów.</translation>
    </message>
    <message>
        <source>The encoder wrote an empty result: the file is most likely damaged. Check that it opens in an image viewer.</source>
        <translation>Koder zapisał pusty wynik: plik jest najpewniej uszkodzony. Sprawdź, czy otwiera się w przeglądarce obrazów.</translation>
    </message>
    <message>
        <source>The encoder reported an error, so its output was not trusted and was removed. The file is probably damaged.</source>
        <translation>Koder zgłosił błąd, więc jego wynik uznano za niepewny i usunięto. Plik jest prawdopodobnie uszkodzony.</translation>
    </message>
    <message>
        <source>The result was saved, but the original&apos;s date or permissions could not be copied to it.</source>
        <translation>Wynik zapisano, ale nie udało się przenieść na niego daty ani uprawnień oryginału.</translation>
    </message>
    <message>
        <source>The result was saved, but the original could not be deleted. Check that you may change its folder.</source>
        <translation>Wynik zapisano, ale nie udało się usunąć oryginału. Sprawdź, czy możesz zmieniać jego folder.</translation>
    </message>
    <message>
        <source>The result disappeared before it was finished: another program moved or deleted it.</source>
        <translation>Wynik zniknął przed ukończeniem: inny program go przeniósł lub usunął.</translation>
    </message>
    <message>
        <source>Another program changed the file while it was converted, so the result was discarded and the file kept. Convert it again once it is no longer being written.</source>
        <translation>Inny program zmienił plik w trakcie konwersji, więc wynik odrzucono, a plik zachowano. Przekonwertuj go ponownie, gdy nie będzie już zapisywany.</translation>
    </message>
    <message>
        <source>Copying the metadata did not finish, so the result was discarded. The file&apos;s metadata may be damaged: choose another metadata option.</source>
        <translation>Kopiowanie metadanych nie zakończyło się, więc wynik odrzucono. Metadane pliku mogą być uszkodzone: wybierz inną opcję metadanych.</translation>
    </message>
    <message>
        <source>The chosen format has no file extension. This is a fault in the program: please report it.</source>
        <translation>Wybrany format nie ma rozszerzenia pliku. To błąd programu: prosimy go zgłosić.</translation>
    </message>
    <message>
        <source>The file could not be decoded: it is damaged, empty, or in a variant of its format the decoder cannot read. Check that it opens in an image viewer.</source>
        <translation>Nie udało się zdekodować pliku: jest uszkodzony, pusty albo w odmianie formatu, której dekoder nie odczyta. Sprawdź, czy otwiera się w przeglądarce obrazów.</translation>
    </message>
    <message>
        <source>The output folder could not be created. Check that you may write to the folder above it.</source>
        <translation>Nie udało się utworzyć folderu wyjściowego. Sprawdź, czy możesz zapisywać w folderze nadrzędnym.</translation>
    </message>
    <message>
        <source>The size of a file could not be read. Check that its disk is still connected.</source>
        <translation>Nie udało się odczytać rozmiaru pliku. Sprawdź, czy jego dysk jest nadal podłączony.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space or choose another output folder, then convert again.</source>
        <translation>Dysk jest pełny. Zwolnij miejsce lub wybierz inny folder wyjściowy i przekonwertuj ponownie.</translation>
    </message>
    <message>
        <source>This choice converts JPEG XL files only; the file was left as it is.</source>
        <translation>Ta opcja konwertuje tylko pliki JPEG XL; plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>This JPEG XL file holds no data to rebuild a JPEG from: it was not made from a JPEG without loss. Decode it to PNG instead.</source>
        <translation>Ten plik JPEG XL nie zawiera danych do odtworzenia JPEG: nie powstał bezstratnie z pliku JPEG. Zamiast tego zdekoduj go do PNG.</translation>
    </message>
    <message>
        <source>This choice converts JPEG files only; the file was left as it is.</source>
        <translation>Ta opcja konwertuje tylko pliki JPEG; plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>The image declares more pixels than the program decodes, to keep the computer&apos;s memory safe. A damaged or hostile file can declare such a size.</source>
        <translation>Obraz deklaruje więcej pikseli, niż program dekoduje w trosce o pamięć komputera. Uszkodzony lub złośliwy plik może deklarować taki rozmiar.</translation>
    </message>
    <message>
        <source>The file could not be read. Check that you may read it and that its disk is still connected.</source>
        <translation>Nie udało się odczytać pliku. Sprawdź, czy masz prawo go czytać i czy jego dysk jest nadal podłączony.</translation>
    </message>
    <message>
        <source>Nothing can be written to the output folder. Check that you may write to it, or choose another folder.</source>
        <translation>W folderze wyjściowym nie można nic zapisać. Sprawdź, czy masz w nim prawo zapisu, lub wybierz inny folder.</translation>
    </message>
    <message>
        <source>The file is far larger than its pixels explain, which points to a damaged or hostile file; it was not decoded.</source>
        <translation>Plik jest znacznie większy, niż tłumaczą to jego piksele, co wskazuje na plik uszkodzony lub złośliwy; nie został zdekodowany.</translation>
    </message>
    <message>
        <source>The file holds no picture: it is empty, or it ends before its image data begins (an interrupted download or copy). Look for an intact copy.</source>
        <translation>Plik nie zawiera obrazu: jest pusty albo kończy się przed początkiem danych obrazu (przerwane pobieranie lub kopiowanie). Poszukaj nieuszkodzonej kopii.</translation>
    </message>
    <message>
        <source>Smallest Lossless has no format to try. Select at least one format.</source>
        <translation>„Najmniejszy bezstratny” nie ma formatu do sprawdzenia. Wybierz co najmniej jeden.</translation>
    </message>
    <message>
        <source>The file ends before its image data does: it was cut short (an interrupted download or copy) or is damaged. The missing part is grey in the result: compare it with the original.</source>
        <translation>Plik kończy się przed końcem danych obrazu: został ucięty (przerwane pobieranie lub kopiowanie) albo jest uszkodzony. Brakująca część jest w wyniku szara: porównaj go z oryginałem.</translation>
    </message>
    <message>
        <source>Another file of this batch has the same result name, so this result was saved under another name.</source>
        <translation>Inny plik tej partii ma tę samą nazwę wyniku, więc ten wynik zapisano pod inną nazwą.</translation>
    </message>
    <message>
        <source>WebP stores 8 bits per channel, so the extra precision of this image was lost. Choose JPEG XL, AVIF or PNG to keep it.</source>
        <translation>WebP zapisuje 8 bitów na kanał, więc dodatkowa precyzja tego obrazu została utracona. Wybierz JPEG XL, AVIF lub PNG, aby ją zachować.</translation>
    </message>
    <message>
        <source>The target score was not reached even at the highest setting, so the highest setting was used.</source>
        <translation>Docelowego wyniku nie osiągnięto nawet przy najwyższym ustawieniu, więc użyto najwyższego.</translation>
    </message>
    <message>
        <source>Target Score does not work with downscaling, so the quality setting was used.</source>
        <translation>Docelowy wynik nie działa ze zmniejszaniem, więc użyto ustawienia jakości.</translation>
    </message>
    <message>
        <source>The result recorded by an earlier run was missing or changed, so the file was converted again.</source>
        <translation>Wyniku zapisanego przez wcześniejsze uruchomienie brakowało lub się zmienił, więc plik przekonwertowano ponownie.</translation>
    </message>
    <message>
        <source>The file is already in the watch&apos;s format, so the watch left it alone.</source>
        <translation>Plik jest już w formacie obserwacji, więc obserwacja pozostawiła go bez zmian.</translation>
    </message>
    <message>
        <source>The result&apos;s name belongs to another image&apos;s result, so this result was saved under another name.</source>
        <translation>Nazwa wyniku należy do wyniku innego obrazu, więc ten wynik zapisano pod inną nazwą.</translation>
    </message>
    <message>
        <source>The result could not be compared with the source to score it. The file may be damaged or unusual: try a fixed quality instead.</source>
        <translation>Nie udało się porównać wyniku ze źródłem, by go ocenić. Plik może być uszkodzony lub nietypowy: spróbuj stałej jakości.</translation>
    </message>
    <message>
        <source>A program this conversion needs is missing or does not work. Install the package the message names.</source>
        <translation>Brakuje programu potrzebnego do tej konwersji albo nie działa. Zainstaluj pakiet wskazany w komunikacie.</translation>
    </message>
    <message>
        <source>The system refused to handle a file; the message says which and why.</source>
        <translation>System odmówił obsługi pliku; komunikat mówi, którego i dlaczego.</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not foresee. Please report it with the message.</source>
        <translation>Wystąpił nieprzewidziany błąd. Prosimy zgłosić go razem z komunikatem.</translation>
    </message>
    <message>
        <source>The JPEG is split into far more passes than any camera or program writes, and decoding it would take minutes. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>JPEG jest podzielony na znacznie więcej przebiegów, niż zapisuje jakikolwiek aparat czy program, a jego dekodowanie trwałoby minuty. Tak zbudowany jest plik uszkodzony lub złośliwy; nie został zdekodowany.</translation>
    </message>
    <message>
        <source>The file declares far more pixels than its bytes can hold: no real picture compresses that much. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Plik deklaruje znacznie więcej pikseli, niż mieszczą jego bajty: żaden prawdziwy obraz nie kompresuje się tak mocno. Tak zbudowany jest plik uszkodzony lub złośliwy; nie został zdekodowany.</translation>
    </message>
    <message>
        <source>The image is too small to be scored, so the quality setting was used.</source>
        <translation>Obraz jest za mały, by go ocenić, więc użyto ustawienia jakości.</translation>
    </message>
    <message>
        <source>A conversion program reported a problem with the file but finished. The result is probably fine; the message says what it found.</source>
        <translation>Program konwertujący zgłosił problem z plikiem, ale zakończył pracę. Wynik jest najpewniej dobry; komunikat mówi, co znalazł.</translation>
    </message>
    <message>
        <source>Target Score measures one picture, and an animation has many. Convert animations with Target Score turned off.</source>
        <translation>Target Score mierzy jeden obraz, a animacja ma ich wiele. Konwertuj animacje z wyłączonym Target Score.</translation>
    </message>
    <message>
        <source>The result should hold exactly the original&apos;s pixels, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Wynik powinien zawierać dokładnie piksele oryginału, a tak nie jest. Sprawdzono przed usunięciem: oryginał zachowano, a wyniku nie zapisano.</translation>
    </message>
    <message>
        <source>The result should give back the original JPEG file exactly, and it does not. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Wynik powinien odtworzyć dokładnie oryginalny plik JPEG, a tak nie jest. Sprawdzono przed usunięciem: oryginał zachowano, a wyniku nie zapisano.</translation>
    </message>
    <message>
        <source>The result could not be opened as a picture: it is damaged. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Wyniku nie udało się otworzyć jako obrazu: jest uszkodzony. Sprawdzono przed usunięciem: oryginał zachowano, a wyniku nie zapisano.</translation>
    </message>
    <message>
        <source>The result is not the size it should be. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Wynik nie ma rozmiaru, jaki powinien mieć. Sprawdzono przed usunięciem: oryginał zachowano, a wyniku nie zapisano.</translation>
    </message>
    <message>
        <source>The result no longer reaches the quality it was made for. Checked before deleting, the original was kept and the result not saved.</source>
        <translation>Wynik nie osiąga już jakości, dla której został utworzony. Sprawdzono przed usunięciem: oryginał zachowano, a wyniku nie zapisano.</translation>
    </message>
    <message>
        <source>The original could not be read to compare the result with it, so nothing was deleted.</source>
        <translation>Nie udało się odczytać oryginału, aby porównać z nim wynik, więc nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>The result was moved or deleted since it was made. Restore it from a backup, or convert the original again.</source>
        <translation>Wynik został przeniesiony lub usunięty po utworzeniu. Przywróć go z kopii zapasowej albo przekonwertuj oryginał ponownie.</translation>
    </message>
    <message>
        <source>The result&apos;s bytes changed since it was made: the disk or a program damaged it. Restore it from a backup, or convert the original again.</source>
        <translation>Bajty wyniku zmieniły się po jego utworzeniu: uszkodził go dysk lub program. Przywróć go z kopii zapasowej albo przekonwertuj oryginał ponownie.</translation>
    </message>
    <message>
        <source>The original was changed after it was converted (edited, or damaged), so the result no longer stands for it. Convert it again if the change was meant.</source>
        <translation>Oryginał zmieniono po konwersji (edytowano lub uszkodzono), więc wynik już go nie odzwierciedla. Przekonwertuj go ponownie, jeśli zmiana była zamierzona.</translation>
    </message>
    <message>
        <source>The result was made and checked, but the output folder refused its name. Check that the disk is still connected and that you may write there; the original was kept.</source>
        <translation>Wynik został utworzony i sprawdzony, ale folder wyjściowy odrzucił jego nazwę. Sprawdź, czy dysk jest nadal podłączony i czy możesz w nim zapisywać; oryginał został zachowany.</translation>
    </message>
    <message>
        <source>WebP cannot hold an image this wide or tall. Choose JPEG XL or AVIF, or downscale the image.</source>
        <translation>WebP nie pomieści tak szerokiego ani tak wysokiego obrazu. Wybierz JPEG XL lub AVIF albo zmniejsz obraz.</translation>
    </message>
    <message>
        <source>The animation&apos;s frames declare far more pixels than their data can hold, so decoding it would fill gigabytes from a small file. A damaged or hostile file is built that way; it was not decoded.</source>
        <translation>Klatki animacji deklarują znacznie więcej pikseli, niż mogą pomieścić ich dane, więc dekodowanie wypełniłoby gigabajty z małego pliku. Tak zbudowany jest plik uszkodzony lub złośliwy; nie został zdekodowany.</translation>
    </message>
    <message>
        <source>Converting this image takes more memory than this computer or container gives the program. Close other programs, give the container more memory, or downscale the image first.</source>
        <translation>Konwersja tego obrazu wymaga więcej pamięci, niż ten komputer lub kontener daje programowi. Zamknij inne programy, daj kontenerowi więcej pamięci lub najpierw pomniejsz obraz.</translation>
    </message>
    <message>
        <source>A tool ran out of the memory it was given and stopped; nothing was written. Convert the image with fewer others beside it, or give the program more memory.</source>
        <translation>Narzędziu zabrakło przydzielonej pamięci i przerwało pracę; nic nie zapisano. Konwertuj obraz z mniejszą liczbą innych naraz albo daj programowi więcej pamięci.</translation>
    </message>
    <message>
        <source>Another program held the file open (a viewer, an antivirus scan, a sync or thumbnail service), and it stayed in use while the program waited. Nothing was lost: the original is where it was. Close the other program and convert again.</source>
        <translation>Inny program trzymał plik otwarty (przeglądarka, skanowanie antywirusowe, usługa synchronizacji lub miniatur) i plik pozostawał w użyciu, gdy program czekał. Nic nie zostało utracone: oryginał jest tam, gdzie był. Zamknij drugi program i przekonwertuj ponownie.</translation>
    </message>
    <message>
        <source>The result would have had its own original&apos;s name. &quot;Replace&quot; never replaces an original unless &quot;Delete Original&quot; is on, so the result was saved under the next free name.</source>
        <translation>Wynik miałby nazwę własnego oryginału. „Zastąp” nigdy nie zastępuje oryginału, chyba że włączono „Usuń oryginał”, więc wynik zapisano pod następną wolną nazwą.</translation>
    </message>
    <message>
        <source>The image was converted in place: with &quot;Replace&quot; and &quot;Delete Original&quot; on, its result was checked, then took the original&apos;s name.</source>
        <translation>Obraz został przekonwertowany w miejscu: przy włączonych „Zastąp” i „Usuń oryginał” wynik sprawdzono, a potem otrzymał nazwę oryginału.</translation>
    </message>
    <message>
        <source>The result has the right pixels but not the original&apos;s colour profile, so it would show other colours. Choose a metadata option that keeps the profile, or another format.</source>
        <translation>Wynik ma właściwe piksele, ale nie ma profilu kolorów oryginału, więc pokazywałby inne kolory. Wybierz opcję metadanych, która zachowuje profil, albo inny format.</translation>
    </message>
    <message>
        <source>The result was changed after it was made (edited, replaced or damaged): its size is not the one recorded. Convert the original again if you still have it.</source>
        <translation>Wynik zmienił się po utworzeniu (edytowany, zastąpiony lub uszkodzony): jego rozmiar nie jest zapisanym. Przekonwertuj oryginał ponownie, jeśli nadal go masz.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Dark Theme</source>
        <translation>Ciemny motyw</translation>
    </message>
    <message>
        <source>Downscaling</source>
        <translation>Zmniejszanie</translation>
    </message>
    <message>
        <source>Delete Original</source>
        <translation>Usuń oryginał</translation>
    </message>
    <message>
        <source>Disable Exception Popups</source>
        <translation>Bez okien błędów</translation>
    </message>
    <message>
        <source>Input - Disable Sorting</source>
        <translation>Wejście - Bez sortowania</translation>
    </message>
    <message>
        <source>JPEG XL - Enable Effort 10</source>
        <translation>JPEG XL - Włącz wysiłek 10</translation>
    </message>
    <message>
        <source>JPEGLI - Disable Progressive Scan</source>
        <translation>JPEGLI - Bez skanowania progresywnego</translation>
    </message>
    <message>
        <source>Downscaling - Custom Resampling</source>
        <translation>Zmniejszanie - Własne przepróbkowanie</translation>
    </message>
    <message>
        <source>Quality Slider - Snap to Individual Values</source>
        <translation>Suwak jakości - Przyciąganie do wartości</translation>
    </message>
    <message>
        <source>JPEG XL - Automatic JPEG Recompression</source>
        <translation>JPEG XL - Automatyczna rekompresja JPEG</translation>
    </message>
    <message>
        <source>Play Sound When Conversion Finishes</source>
        <translation>Dźwięk po zakończeniu konwersji</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>JPEG Encoder</source>
        <translation>Koder JPEG</translation>
    </message>
    <message>
        <source>Additional Encoder Parameters</source>
        <translation>Dodatkowe parametry kodera</translation>
    </message>
    <message>
        <source>Ledger - Skip Files Converted Before</source>
        <translation>Rejestr - Pomijaj już gotowe</translation>
    </message>
    <message>
        <source>Remembers every file&apos;s outcome in an SQLite file. A file converted before with the same settings, and every result listed there, is left out of later batches and folder watches, whatever the Duplicates choice. Keep the ledger on a local disk.</source>
        <translation>Zapamiętuje wynik każdego pliku w pliku SQLite. Plik przekonwertowany wcześniej z tymi samymi ustawieniami oraz każdy zapisany tam wynik są pomijane w późniejszych partiach i obserwacjach, niezależnie od wyboru duplikatów. Trzymaj rejestr na dysku lokalnym.</translation>
    </message>
    <message>
        <source>Ledger file</source>
        <translation>Plik rejestru</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Ledger File</source>
        <translation>Plik rejestru</translation>
    </message>
    <message>
        <source>SQLite (*.sqlite *.db);;All Files (*)</source>
        <translation>SQLite (*.sqlite *.db);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Konwersja</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Disable on Startup</source>
        <translation>Wyłącz przy starcie</translation>
    </message>
</context>
<context>
    <name>SplitView</name>
    <message>
        <source>Before</source>
        <translation>Przed</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Po</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message>
        <source>Calculating time left...</source>
        <translation>Obliczanie pozostałego czasu…</translation>
    </message>
    <message>
        <source>Almost done...</source>
        <translation>Prawie gotowe…</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>zostało %1</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>How many images convert at once. More is faster; fewer leaves the computer free for other work.</source>
        <translation>Ile obrazów konwertuje się naraz. Więcej to szybciej; mniej zostawia komputer wolny do innej pracy.</translation>
    </message>
    <message>
        <source>When a result&apos;s name is taken: &quot;Rename&quot; adds (1), (2)…; &quot;Replace&quot; overwrites; &quot;Skip&quot; leaves the file as it is.</source>
        <translation>Gdy nazwa wyniku jest zajęta: „Zmień nazwę” dodaje (1), (2)…; „Zastąp” nadpisuje; „Pomiń” zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>Empties the file list when a batch ends.</source>
        <translation>Czyści listę plików po zakończeniu partii.</translation>
    </message>
    <message>
        <source>Removes each source once its result is safely in place. Use it when you want only the new files.</source>
        <translation>Usuwa każde źródło, gdy jego wynik jest bezpiecznie na miejscu. Użyj, gdy chcesz mieć tylko nowe pliki.</translation>
    </message>
    <message>
        <source>&quot;To Trash&quot; can be undone from the trash; &quot;Permanently&quot; cannot.</source>
        <translation>„Do kosza” można cofnąć z kosza; „Na stałe” nie.</translation>
    </message>
    <message>
        <source>Puts each result next to its source image.</source>
        <translation>Umieszcza każdy wynik obok obrazu źródłowego.</translation>
    </message>
    <message>
        <source>Puts the results into one folder of your choice.</source>
        <translation>Umieszcza wyniki w wybranym przez ciebie folderze.</translation>
    </message>
    <message>
        <source>The folder the results go into (created when missing).</source>
        <translation>Folder na wyniki (tworzony, gdy go brak).</translation>
    </message>
    <message>
        <source>Chooses the output folder.</source>
        <translation>Wybiera folder wyjściowy.</translation>
    </message>
    <message>
        <source>Rebuilds the added folders&apos; sub-folders inside the output folder, instead of putting every result side by side.</source>
        <translation>Odtwarza podfoldery dodanych folderów w folderze wyjściowym, zamiast kłaść wszystkie wyniki obok siebie.</translation>
    </message>
    <message>
        <source>The format of the results. JPEG XL and AVIF are the smallest; JPEG and PNG open everywhere.</source>
        <translation>Format wyników. JPEG XL i AVIF są najmniejsze; JPEG i PNG otworzą się wszędzie.</translation>
    </message>
    <message>
        <source>How hard the encoder works: higher gives smaller files and takes longer. The quality stays the same.</source>
        <translation>Jak mocno pracuje koder: więcej daje mniejsze pliki i trwa dłużej. Jakość się nie zmienia.</translation>
    </message>
    <message>
        <source>Tries two efforts and keeps the smaller result. Slower; use it for archives where every byte counts.</source>
        <translation>Próbuje dwóch poziomów wysiłku i zachowuje mniejszy wynik. Wolniej; do archiwów, w których liczy się każdy bajt.</translation>
    </message>
    <message>
        <source>Visual quality: higher looks better and gives larger files. 70–90 suits most photos.</source>
        <translation>Jakość wizualna: wyższa wygląda lepiej i daje większe pliki. 70–90 pasuje do większości zdjęć.</translation>
    </message>
    <message>
        <source>Keeps every pixel exactly. Use it for screenshots, drawings and masters; photos get much larger.</source>
        <translation>Zachowuje dokładnie każdy piksel. Do zrzutów ekranu, rysunków i oryginałów; zdjęcia stają się dużo większe.</translation>
    </message>
    <message>
        <source>Spends much more time for slightly smaller lossless files.</source>
        <translation>Poświęca dużo więcej czasu na nieco mniejsze pliki bezstratne.</translation>
    </message>
    <message>
        <source>JPEG XL&apos;s modular mode for lossy images: can suit drawings and flat colours better than photos.</source>
        <translation>Tryb modularny JPEG XL dla obrazów stratnych: może lepiej pasować do rysunków i płaskich kolorów niż do zdjęć.</translation>
    </message>
    <message>
        <source>Includes lossless PNG among the formats tried; the smallest result is kept.</source>
        <translation>Dołącza bezstratny PNG do sprawdzanych formatów; zachowywany jest najmniejszy wynik.</translation>
    </message>
    <message>
        <source>Includes lossless WebP among the formats tried; the smallest result is kept.</source>
        <translation>Dołącza bezstratny WebP do sprawdzanych formatów; zachowywany jest najmniejszy wynik.</translation>
    </message>
    <message>
        <source>Includes lossless JPEG XL among the formats tried; the smallest result is kept.</source>
        <translation>Dołącza bezstratny JPEG XL do sprawdzanych formatów; zachowywany jest najmniejszy wynik.</translation>
    </message>
    <message>
        <source>How finely colour is stored. 4:4:4 keeps sharp coloured edges; 4:2:0 is smaller.</source>
        <translation>Jak dokładnie zapisywany jest kolor. 4:4:4 zachowuje ostre kolorowe krawędzie; 4:2:0 zajmuje mniej.</translation>
    </message>
    <message>
        <source>When a JPEG XL file holds no JPEG to rebuild, decodes it to PNG instead of failing.</source>
        <translation>Gdy plik JPEG XL nie zawiera JPEG do odtworzenia, dekoduje go do PNG zamiast zgłaszać błąd.</translation>
    </message>
    <message>
        <source>Makes large images smaller before converting. Smaller images never grow.</source>
        <translation>Zmniejsza duże obrazy przed konwersją. Mniejsze obrazy nigdy nie rosną.</translation>
    </message>
    <message>
        <source>How the new size is chosen: a percentage, a box to fit, the longest or shortest side, or a file size.</source>
        <translation>Jak wybierany jest nowy rozmiar: procent, ramka do zmieszczenia, dłuższy lub krótszy bok albo rozmiar pliku.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>Nowy rozmiar jako procent oryginału.</translation>
    </message>
    <message>
        <source>The widest an image may be; the aspect ratio is kept.</source>
        <translation>Największa szerokość obrazu; proporcje zostają zachowane.</translation>
    </message>
    <message>
        <source>The tallest an image may be; the aspect ratio is kept.</source>
        <translation>Największa wysokość obrazu; proporcje zostają zachowane.</translation>
    </message>
    <message>
        <source>The largest a result may be; the image is made smaller until it fits.</source>
        <translation>Największy rozmiar wyniku; obraz jest zmniejszany, aż się zmieści.</translation>
    </message>
    <message>
        <source>The length the longer side may have at most.</source>
        <translation>Największa długość dłuższego boku.</translation>
    </message>
    <message>
        <source>The length the shorter side may have at most.</source>
        <translation>Największa długość krótszego boku.</translation>
    </message>
    <message>
        <source>The filter used to shrink images. &quot;Default&quot; suits photos; others may suit drawings or pixel art.</source>
        <translation>Filtr do zmniejszania obrazów. „Domyślny” pasuje do zdjęć; inne mogą lepiej pasować do rysunków lub pixel artu.</translation>
    </message>
    <message>
        <source>Gives each result the date and time of its source file, so photo apps sort it as before.</source>
        <translation>Nadaje każdemu wynikowi datę i godzinę pliku źródłowego, aby aplikacje do zdjęć sortowały go jak wcześniej.</translation>
    </message>
    <message>
        <source>What happens to camera data, location and colour profile: the encoder&apos;s default, or ExifTool copying or removing it. &quot;Unsafe Wipe&quot; also removes the colour profile.</source>
        <translation>Co dzieje się z danymi aparatu, lokalizacją i profilem kolorów: domyślne zachowanie kodera albo ExifTool, który je kopiuje lub usuwa. „Usuń wszystko” usuwa też profil kolorów.</translation>
    </message>
    <message>
        <source>Switches between the dark and the light theme.</source>
        <translation>Przełącza między ciemnym a jasnym motywem.</translation>
    </message>
    <message>
        <source>Turns &quot;Downscale&quot; off each time the program starts, so no batch shrinks images by accident.</source>
        <translation>Wyłącza „Zmniejsz” przy każdym uruchomieniu programu, aby żadna partia nie zmniejszyła obrazów przypadkiem.</translation>
    </message>
    <message>
        <source>Turns &quot;Delete Original&quot; off each time the program starts, so no batch removes sources by accident.</source>
        <translation>Wyłącza „Usuń oryginał” przy każdym uruchomieniu programu, aby żadna partia nie usunęła źródeł przypadkiem.</translation>
    </message>
    <message>
        <source>Does not open the Exceptions table by itself after a batch; the summary still counts the errors.</source>
        <translation>Nie otwiera samoczynnie tabeli błędów po partii; podsumowanie nadal liczy błędy.</translation>
    </message>
    <message>
        <source>Keeps the file list in the order files were added, which is also the order they convert in.</source>
        <translation>Zachowuje listę w kolejności dodawania plików, która jest też kolejnością konwersji.</translation>
    </message>
    <message>
        <source>Allows JPEG XL&apos;s effort 10: very slow, for the last few bytes.</source>
        <translation>Pozwala na wysiłek 10 w JPEG XL: bardzo wolno, dla ostatnich bajtów.</translation>
    </message>
    <message>
        <source>Writes JPEGs that load top to bottom instead of blurry-to-sharp; some old devices need it.</source>
        <translation>Zapisuje pliki JPEG ładowane od góry do dołu zamiast od rozmytego do ostrego; niektóre stare urządzenia tego wymagają.</translation>
    </message>
    <message>
        <source>Shows the choice of resampling filter on the Modify tab.</source>
        <translation>Pokazuje wybór filtra przepróbkowania na karcie Modyfikacja.</translation>
    </message>
    <message>
        <source>Makes the quality slider move one step at a time.</source>
        <translation>Sprawia, że suwak jakości przesuwa się o jeden krok.</translation>
    </message>
    <message>
        <source>Converts JPEG sources to JPEG XL losslessly (about 20 % smaller and reversible), whatever the quality setting.</source>
        <translation>Konwertuje źródła JPEG do JPEG XL bezstratnie (ok. 20 % mniejsze i odwracalne), niezależnie od ustawionej jakości.</translation>
    </message>
    <message>
        <source>Plays a sound when a batch ends, for long batches you leave running.</source>
        <translation>Odtwarza dźwięk po zakończeniu partii, przy długich partiach pozostawionych w tle.</translation>
    </message>
    <message>
        <source>The volume of the end sound.</source>
        <translation>Głośność dźwięku końcowego.</translation>
    </message>
    <message>
        <source>The JPEG encoder: JPEGLI gives smaller files at the same quality; libjpeg is the classic one.</source>
        <translation>Koder JPEG: JPEGLI daje mniejsze pliki przy tej samej jakości; libjpeg to klasyczny koder.</translation>
    </message>
    <message>
        <source>Passes extra arguments to the encoders below. For experts: wrong arguments make conversions fail.</source>
        <translation>Przekazuje dodatkowe argumenty do poniższych koderów. Dla ekspertów: błędne argumenty powodują niepowodzenie konwersji.</translation>
    </message>
    <message>
        <source>Extra arguments for cjxl (JPEG XL), separated by spaces.</source>
        <translation>Dodatkowe argumenty dla cjxl (JPEG XL), oddzielone spacjami.</translation>
    </message>
    <message>
        <source>Extra arguments for avifenc (AVIF), separated by spaces.</source>
        <translation>Dodatkowe argumenty dla avifenc (AVIF), oddzielone spacjami.</translation>
    </message>
    <message>
        <source>Extra arguments for cjpegli (JPEG), separated by spaces.</source>
        <translation>Dodatkowe argumenty dla cjpegli (JPEG), oddzielone spacjami.</translation>
    </message>
    <message>
        <source>Extra arguments for ImageMagick (WebP, JPEG with libjpeg), separated by spaces.</source>
        <translation>Dodatkowe argumenty dla ImageMagick (WebP, JPEG z libjpeg), oddzielone spacjami.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>New version is available (%1).</source>
        <translation>Dostępna jest nowa wersja (%1).</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>This version is up to date.</source>
        <translation>Ta wersja jest aktualna.</translation>
    </message>
    <message>
        <source>JSON is missing &apos;latest_version&apos; key</source>
        <translation>W JSON brakuje klucza &apos;latest_version&apos;</translation>
    </message>
    <message>
        <source>Read More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Open Link</source>
        <translation>Otwórz łącze</translation>
    </message>
    <message>
        <source>Update Checker</source>
        <translation>Sprawdzanie aktualizacji</translation>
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
        <translation>Nie znaleziono pliku wersji.</translation>
    </message>
    <message>
        <source>Internal server error.</source>
        <translation>Wewnętrzny błąd serwera.</translation>
    </message>
    <message>
        <source>Error, status code: %1</source>
        <translation>Błąd, kod stanu: %1</translation>
    </message>
</context>
<context>
    <name>UpdateWorker</name>
    <message>
        <source>Parsing JSON failed.</source>
        <translation>Nie udało się odczytać JSON.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to the server.</source>
        <translation>Nie udało się połączyć z serwerem.</translation>
    </message>
</context>
<context>
    <name>WatchLog</name>
    <message>
        <source>Watched Files</source>
        <translation>Obserwowane pliki</translation>
    </message>
    <message>
        <source>Watched files</source>
        <translation>Obserwowane pliki</translation>
    </message>
    <message>
        <source>Show Exceptions</source>
        <translation>Pokaż błędy</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>KESTROVA_TOOLS is &quot;%1&quot;; it can be &quot;bundled&quot; or &quot;system&quot;.</source>
        <translation>KESTROVA_TOOLS ma wartość „%1”; może to być „bundled” lub „system”.</translation>
    </message>
    <message>
        <source>System Tools</source>
        <translation>Narzędzia systemowe</translation>
    </message>
</context>
</TS>
